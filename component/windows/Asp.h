#pragma once

#include <windows.h>
// asptlb.h does not include what it needs.
#include <asptlb.h>
