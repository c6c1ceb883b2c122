// SPDX-License-Identifier: GPL-3.0-or-later
// A small UI Automation client: what a Windows screen reader reads of Tallywick's windows.
// It finds each visible top-level window titled "Tallywick" in this desktop (the quiz, and
// its error message while that is open) and prints a line "window", then the window and
// every element in it, one per line, as UI Automation's core gives them to a screen reader,
// through its flat API (the one Wine's client implements most of):
//
//   focus|-  name  control type  full description  help text
//
// fields split by tabs, a tab, line end or backslash inside a field written \t, \n, \r, \\;
// "<none>" for a property the element does not have, "<error>" for one the client could
// not read. "focus" marks an element that says it has the keyboard focus. Exits 1 with a
// message when no window or no tree can be read.
#include <windows.h>

#include <cstdio>
#include <iterator>
#include <oleauto.h>
#include <string>
#include <string_view>
#include <uiautomation.h>
#include <vector>

namespace {

// Written out as UTF-8, whatever the console's code page.
void write(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), size, nullptr,
                        nullptr);
    fwrite(bytes.data(), 1, bytes.size(), stdout);
}

// A field with its tabs, line ends and backslashes written \t, \n, \r and \\.
std::wstring escaped(std::wstring_view text) {
    std::wstring out;
    for (const wchar_t c : text) {
        const wchar_t* escape = c == L'\\'   ? L"\\\\"
                                : c == L'\t' ? L"\\t"
                                : c == L'\n' ? L"\\n"
                                : c == L'\r' ? L"\\r"
                                             : nullptr;
        if (escape)
            out += escape;
        else
            out += c;
    }
    return out;
}

// A property's value as printed.
std::wstring text(const VARIANT& value) {
    switch (V_VT(&value)) {
    case VT_BSTR:
        return escaped({V_BSTR(&value), SysStringLen(V_BSTR(&value))});
    case VT_I4:
        return std::to_wstring(V_I4(&value));
    case VT_BOOL:
        return V_BOOL(&value) ? L"true" : L"false";
    default:
        return L"<none>"; // UI Automation's "not supported" value is an IUnknown
    }
}

// What is read of each element, in this order, all at once as UI Automation caches it.
PROPERTYID properties[] = {UIA_HasKeyboardFocusPropertyId, UIA_NamePropertyId,
                           UIA_ControlTypePropertyId, UIA_FullDescriptionPropertyId,
                           UIA_HelpTextPropertyId};
constexpr int propertyCount = int(std::size(properties));

// One row of what UiaFind gives back: the element's node, then its cached properties.
void print(SAFEARRAY* found, LONG row) {
    std::wstring line;
    for (LONG column = 1; column <= propertyCount; ++column) {
        LONG at[2] = {row, column};
        VARIANT value;
        VariantInit(&value);
        const std::wstring field =
            SUCCEEDED(SafeArrayGetElement(found, at, &value)) ? text(value) : L"<error>";
        VariantClear(&value);
        if (column == 1)
            line = field == L"true" ? L"focus" : L"-";
        else
            line += L'\t' + field;
    }
    write(line + L'\n');
}

int fail(const char* what, HRESULT result) {
    fprintf(stdout, "uia_reader: %s failed (%08lx)\n", what, static_cast<unsigned long>(result));
    return 1;
}

// The window and every element in it, in the tree's order.
int printTree(HWND window) {
    HUIANODE root = nullptr;
    if (const HRESULT result = UiaNodeFromHandle(window, &root); FAILED(result))
        return fail("UiaNodeFromHandle", result);
    UiaCondition everything{ConditionType_True};
    UiaCacheRequest request{.pViewCondition = &everything,
                            .Scope = TreeScope_Element,
                            .pProperties = properties,
                            .cProperties = propertyCount,
                            .pPatterns = nullptr,
                            .cPatterns = 0,
                            .automationElementMode = AutomationElementMode_Full};
    UiaFindParams find{
        .MaxDepth = -1, .FindFirst = FALSE, .ExcludeRoot = FALSE, .pFindCondition = &everything};
    SAFEARRAY* found = nullptr;
    SAFEARRAY* offsets = nullptr;
    SAFEARRAY* structures = nullptr;
    const HRESULT result = UiaFind(root, &find, &request, &found, &offsets, &structures);
    UiaNodeRelease(root);
    if (FAILED(result) || !found)
        return fail("UiaFind", result);
    fputs("window\n", stdout);
    LONG first = 0, last = -1;
    SafeArrayGetLBound(found, 1, &first);
    SafeArrayGetUBound(found, 1, &last);
    for (LONG row = first; row <= last; ++row)
        print(found, row);
    SafeArrayDestroy(found);
    SafeArrayDestroy(offsets);
    SafeArrayDestroy(structures);
    return 0;
}

BOOL CALLBACK collect(HWND window, LPARAM windows) {
    wchar_t title[16];
    if (IsWindowVisible(window) && GetWindowTextW(window, title, 16) &&
        std::wstring_view(title) == L"Tallywick")
        reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

} // namespace

int main() {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    std::vector<HWND> windows;
    EnumWindows(collect, reinterpret_cast<LPARAM>(&windows));
    if (windows.empty()) {
        fputs("uia_reader: no window titled Tallywick\n", stdout);
        return 1;
    }
    for (const HWND window : windows)
        if (const int status = printTree(window))
            return status;
    return 0;
}
