#pragma once
// CxShadeButton: an owner-drawn button over an existing dialog button, whose face is a generated,
// shaded bitmap (ShadeFaces) with hover, pressed, disabled and focus states. Attach it with
// SubclassDlgItem, then give it its shade with BuildShadeImages once the button has its size.
#include "controls/ShadeFaces.h"
#include "framework/SubclassedControl.h"

#include <cstdint>

class CxShadeButton : public CSubclassedControl {
public:
    enum class Kind { PushButton = 0, CheckBox = 2, RadioButton = 4 };

    CxShadeButton();

    // Builds the faces from the button's current window size; false when refused (see BuildShadeFaces)
    // or when no window is attached. The earlier faces are kept then.
    bool BuildShadeImages(int kind, int granularity, int highlight, int colouring, COLORREF colour);

    Kind ButtonKind() const { return m_kind; }
    bool PushLike() const { return m_pushLike; }
    bool Bordered() const { return m_bordered; }
    bool Hovering() const { return m_hovering; }
    bool Checked() const { return m_checked; }
    UINT TextFormat() const { return m_textFormat; }
    int FocusInset() const { return m_focusInset; }
    const ShadeFaces& Faces() const { return m_faces; }

    bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

protected:
    void OnAttached() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Draw(const DRAWITEMSTRUCT& item);
    // True when the pressed look had to follow the cursor: the state change repaints.
    bool PushedStateFollowsCursor(bool pushedNow);
    bool CursorOverButton() const;
    bool TrackingPress() const;
    void OnMouseMove();
    void OnLeftButtonDown();
    void OnClicked();

    bool m_checked = false;
    bool m_pushLike = false;
    Kind m_kind = Kind::PushButton;
    ShadeFaces m_faces;
    bool m_hovering = false;
    bool m_mouseDown = false;
    std::int16_t m_focusInset = 4;
    COLORREF m_textColour;
    bool m_bordered = true;
    bool m_default = false;
    UINT m_textFormat = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
    bool m_flat = false;
};
