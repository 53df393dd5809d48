#pragma once

#include <string>

#include "Win32Api.h"

namespace win32 {

// What MSAA clients read of the chart's window, its answer to WM_GETOBJECT for OBJID_CLIENT:
// the system's own accessible object for the window's client area, except that the role is a
// chart, the name the chart's title, the description one sentence per series and the value
// what the last command changed in the points. The texts are those of the moment of the
// request (clients ask again after the chart's events). Returns WM_GETOBJECT's result, 0 when
// no object could be made (the system then answers with its default object).
LRESULT AnswerChartObject(HWND window, WPARAM wParam, const std::wstring& name, const std::wstring& description,
                          const std::wstring& value);

} // namespace win32
