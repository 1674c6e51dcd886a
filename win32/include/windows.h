// The platform's umbrella header: everything a Win32 program of this size includes.
#pragma once

#include <windef.h>
#include <winnt.h>
#include <winbase.h>
#include <winerror.h>
#include <wingdi.h>
#include <winreg.h>
#include <winuser.h>
