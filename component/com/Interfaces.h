#pragma once

#include "component/windows/Asp.h"
// Generated from ZelmoraTranslate.idl.
#include "ZelmoraTranslate.h"
