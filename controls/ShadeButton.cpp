#include "controls/ShadeButton.h"

#include "framework/Handles.h"
#include "framework/Strings.h"

namespace {

// Room between the focus lines and the text, on the left and on the right.
constexpr int kTextMargin = 2;

bool IsCheckBoxStyle(LONG style) { return (style & 0x3) == 0x3; }
bool IsRadioStyle(LONG style) { return (style & 0x9) == 0x9; }

// A frame one pixel wide: the top and left sides in one colour, the bottom and right in another.
void DrawThinFrame(HDC dc, const RECT& rc, COLORREF topLeft, COLORREF bottomRight) {
    auto fill = [dc](int x, int y, int cx, int cy, COLORREF colour) {
        SetBkColor(dc, colour);
        const RECT side{x, y, x + cx, y + cy};
        ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &side, nullptr, 0, nullptr);
    };
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    fill(rc.left, rc.top, w - 1, 1, topLeft);
    fill(rc.left, rc.top, 1, h - 1, topLeft);
    fill(rc.right - 1, rc.top, 1, h, bottomRight);
    fill(rc.left, rc.bottom - 1, w, 1, bottomRight);
}

void FillFace(HDC dc, const RECT& rc) { FillRect(dc, &rc, GetSysColorBrush(COLOR_BTNFACE)); }

}  // namespace

CxShadeButton::CxShadeButton() : m_textColour(GetSysColor(COLOR_BTNTEXT)) {}

void CxShadeButton::OnAttached() {
    const LONG style = GetWindowLongA(GetSafeHwnd(), GWL_STYLE);
    if (style & BS_RIGHT) {
        m_textFormat = DT_SINGLELINE | DT_VCENTER | ((style & BS_CENTER) == BS_CENTER ? DT_CENTER : DT_RIGHT);
    } else if (style & BS_LEFT) {
        m_textFormat = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
    }
    m_flat = (style & BS_FLAT) != 0;
    m_pushLike = (style & BS_PUSHLIKE) != 0;
    m_default = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    if (IsCheckBoxStyle(style)) {
        m_kind = Kind::CheckBox;
    } else if (IsRadioStyle(style)) {
        m_kind = Kind::RadioButton;
    } else {
        m_kind = Kind::PushButton;
        m_pushLike = true;
    }
    if (!m_pushLike) m_bordered = false;
    if (m_kind != Kind::PushButton)
        m_checked = SendMessageA(GetSafeHwnd(), BM_GETCHECK, 0, 0) == BST_CHECKED;
    SetWindowLongA(GetSafeHwnd(), GWL_STYLE, (style & ~BS_TYPEMASK) | BS_OWNERDRAW);
}

bool CxShadeButton::BuildShadeImages(int kind, int granularity, int highlight, int colouring, COLORREF colour) {
    RECT window{};
    if (!GetSafeHwnd() || !GetWindowRect(GetSafeHwnd(), &window)) return false;
    const bool built = BuildShadeFaces(m_faces, window.right - window.left, window.bottom - window.top, m_focusInset,
                                       {kind, granularity, highlight, colouring, colour}, SystemShadeColours());
    if (built) InvalidateRect(GetSafeHwnd(), nullptr, FALSE);
    return built;
}

bool CxShadeButton::OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_DRAWITEM) {
        Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        result = TRUE;
        return true;
    }
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) OnClicked();
    return false;  // the dialog still hears of the click
}

void CxShadeButton::OnClicked() {
    if (m_kind == Kind::CheckBox) {
        m_checked = !m_checked;
    } else if (m_kind == Kind::RadioButton) {
        m_checked = true;
        // The other radio buttons of the group let go of their choice.
        HWND dialog = GetParent(GetSafeHwnd());
        for (HWND other = GetNextDlgGroupItem(dialog, GetSafeHwnd(), FALSE); other && other != GetSafeHwnd();
             other = GetNextDlgGroupItem(dialog, other, FALSE))
            SendMessageA(other, BM_SETCHECK, BST_UNCHECKED, 0);
    } else {
        return;
    }
    InvalidateRect(GetSafeHwnd(), nullptr, FALSE);
}

bool CxShadeButton::CursorOverButton() const {
    POINT cursor{};
    RECT window{};
    return GetCursorPos(&cursor) && GetWindowRect(GetSafeHwnd(), &window) && PtInRect(&window, cursor);
}

bool CxShadeButton::TrackingPress() const {
    return m_mouseDown && GetCapture() == GetSafeHwnd();
}

bool CxShadeButton::PushedStateFollowsCursor(bool pushedNow) {
    if (!TrackingPress()) return false;
    const bool over = CursorOverButton();
    if (over == pushedNow) return false;
    SendMessageA(GetSafeHwnd(), BM_SETSTATE, over ? TRUE : FALSE, 0);
    return true;
}

void CxShadeButton::Draw(const DRAWITEMSTRUCT& item) {
    const bool pushed = (item.itemState & ODS_SELECTED) != 0;
    if (PushedStateFollowsCursor(pushed)) return;

    const RECT itemRect = item.rcItem;
    const int width = itemRect.right - itemRect.left, height = itemRect.bottom - itemRect.top;
    if (width <= 0 || height <= 0) return;
    UniqueMemoryDc memory(CreateCompatibleDC(item.hDC));
    UniqueGdiObject canvas(CreateCompatibleBitmap(item.hDC, width, height));
    if (!memory.Valid() || !canvas.Valid()) return;
    const HDC dc = memory.Get();
    const ScopedSelect selectCanvas(dc, canvas.Get());
    const ScopedSelect selectFont(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);

    RECT rc{0, 0, width, height};
    RECT textRect{m_focusInset + kTextMargin, 0, width - m_focusInset - kTextMargin, height};
    const std::string text = WindowText(GetSafeHwnd());
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;

    if (disabled) {
        if (!m_faces.disabled.Draw(dc, 0, 0)) FillFace(dc, rc);
        if (m_bordered && !m_flat) DrawEdge(dc, &rc, EDGE_RAISED, BF_RECT);
        SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawTextA(dc, text.c_str(), -1, &textRect, m_textFormat);
        OffsetRect(&textRect, -1, -1);
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
        DrawTextA(dc, text.c_str(), -1, &textRect, m_textFormat);
    } else {
        if (pushed || m_checked) {
            const int shift = m_bordered ? 1 : 0;
            if (!m_faces.down.Draw(dc, shift, shift)) FillFace(dc, rc);
            OffsetRect(&textRect, 1, 1);
            if (m_flat) {
                DrawThinFrame(dc, rc, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
            } else {
                DrawEdge(dc, &rc, EDGE_SUNKEN, BF_RECT);
            }
        } else {
            const ShadeBitmap& face = m_hovering && m_faces.hot.HasImage() ? m_faces.hot : m_faces.normal;
            if (!face.Draw(dc, 0, 0)) FillFace(dc, rc);
            if (m_bordered && (m_hovering || !m_flat)) {
                if (m_default) {
                    DrawEdge(dc, &rc, EDGE_SUNKEN, BF_RECT);
                    RECT inner = rc;
                    InflateRect(&inner, -1, -1);
                    DrawEdge(dc, &inner, EDGE_RAISED, BF_RECT);
                } else if (m_flat) {
                    DrawThinFrame(dc, rc, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
                } else {
                    DrawEdge(dc, &rc, EDGE_RAISED, BF_RECT);
                }
            }
        }
        if ((item.itemState & ODS_FOCUS) && m_focusInset > 0) {
            RECT focus = rc;
            InflateRect(&focus, -m_focusInset, -m_focusInset);
            m_faces.focusHorizontal.Draw(dc, focus.left + 1, focus.top);
            m_faces.focusHorizontal.Draw(dc, focus.left + 1, focus.bottom);
            m_faces.focusVertical.Draw(dc, focus.left, focus.top + 1);
            m_faces.focusVertical.Draw(dc, focus.right, focus.top + 1);
        }
        SetTextColor(dc, m_textColour);
        DrawTextA(dc, text.c_str(), -1, &textRect, m_textFormat);
    }
    BitBlt(item.hDC, itemRect.left, itemRect.top, width, height, dc, 0, 0, SRCCOPY);
}

void CxShadeButton::OnMouseMove() {
    if (m_mouseDown && GetCapture() == GetSafeHwnd()) {
        const bool pushed = (SendMessageA(GetSafeHwnd(), BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
        PushedStateFollowsCursor(pushed);
        return;
    }
    if (m_hovering) return;
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, GetSafeHwnd(), 0};
    if (TrackMouseEvent(&track)) {
        m_hovering = true;
        InvalidateRect(GetSafeHwnd(), nullptr, FALSE);
    }
}

void CxShadeButton::OnLeftButtonDown() {
    if (m_hovering) {
        TRACKMOUSEEVENT cancel{sizeof cancel, TME_CANCEL | TME_LEAVE, GetSafeHwnd(), 0};
        if (TrackMouseEvent(&cancel)) m_hovering = false;
    }
}

LRESULT CxShadeButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1;  // the face covers everything
    case WM_MOUSEMOVE:
        OnMouseMove();
        break;
    case WM_MOUSELEAVE:
        m_hovering = false;
        InvalidateRect(GetSafeHwnd(), nullptr, FALSE);
        break;
    case WM_LBUTTONDBLCLK:  // a quick second click is a click too
    case WM_LBUTTONDOWN: {
        OnLeftButtonDown();
        const LRESULT result = DefaultProc(WM_LBUTTONDOWN, wParam, lParam);
        m_mouseDown = true;
        return result;
    }
    case WM_LBUTTONUP:
        m_mouseDown = false;
        break;
    case WM_KILLFOCUS:
        if (GetCapture() == GetSafeHwnd()) {
            ReleaseCapture();
            m_mouseDown = false;
        }
        break;
    case BM_GETCHECK:
        return m_kind == Kind::PushButton || !m_checked ? BST_UNCHECKED : BST_CHECKED;
    case BM_SETCHECK:
        if (m_kind != Kind::PushButton && m_checked != (wParam == BST_CHECKED)) {
            m_checked = wParam == BST_CHECKED;
            InvalidateRect(GetSafeHwnd(), nullptr, FALSE);
        }
        return 0;
    default:
        break;
    }
    return DefaultProc(message, wParam, lParam);
}
