// No import library has the identifiers of the ASP interfaces, so they are defined here.
#include <windows.h>
// Turns the declarations that follow into definitions.
#include <initguid.h>

#include "component/windows/Asp.h"
