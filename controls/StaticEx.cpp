#include "controls/StaticEx.h"

#include "framework/Handles.h"
#include "framework/Strings.h"

bool CStaticEx::SetShadow(bool on) {
    const bool previous = m_shadow;
    m_shadow = on;
    if (previous != on) RepaintWithParent();
    return previous;
}

void CStaticEx::RepaintWithParent() {
    HWND self = GetSafeHwnd();
    if (!self) return;
    HWND parent = GetParent(self);
    RECT area{};
    GetWindowRect(self, &area);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&area), 2);
    RedrawWindow(parent, &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CStaticEx::Paint() {
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(GetSafeHwnd(), &paint);
    if (!dc) return;
    RECT client{};
    GetClientRect(GetSafeHwnd(), &client);
    const std::string text = WindowText(GetSafeHwnd());
    SetBkMode(dc, TRANSPARENT);
    const auto font = reinterpret_cast<HGDIOBJ>(SendMessageA(GetSafeHwnd(), WM_GETFONT, 0, 0));
    {
        const ScopedSelect selectFont(dc, font ? font : GetStockObject(SYSTEM_FONT));
        if (m_shadow) {
            RECT shadow = client;
            OffsetRect(&shadow, m_shadowOffsetX, m_shadowOffsetY);
            SetTextColor(dc, m_shadowColour);
            DrawTextA(dc, text.c_str(), -1, &shadow, DT_WORDBREAK);
        }
        SetTextColor(dc, m_textColour);
        DrawTextA(dc, text.c_str(), -1, &client, DT_WORDBREAK);
    }
    EndPaint(GetSafeHwnd(), &paint);
}

LRESULT CStaticEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_SETTEXT: {
        const LRESULT result = DefaultProc(message, wParam, lParam);
        RepaintWithParent();
        return result;
    }
    default:
        return DefaultProc(message, wParam, lParam);
    }
}
