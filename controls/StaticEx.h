#pragma once
// CStaticEx: a static label over an existing dialog static that draws its own text on a transparent
// background, word-wrapped, optionally over a drop shadow (a light copy of the text moved right and
// down). Attach it with SubclassDlgItem.
#include "framework/SubclassedControl.h"

class CStaticEx : public CSubclassedControl {
public:
    // Switches the shadow on or off; returns the previous setting.
    bool SetShadow(bool on);
    bool Shadow() const { return m_shadow; }
    int ShadowOffsetX() const { return m_shadowOffsetX; }
    int ShadowOffsetY() const { return m_shadowOffsetY; }
    COLORREF ShadowColour() const { return m_shadowColour; }
    COLORREF TextColour() const { return m_textColour; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint();
    // The label has no background of its own: what lies under it is the parent's to paint again.
    void RepaintWithParent();

    bool m_shadow = false;
    int m_shadowOffsetX = 3;
    int m_shadowOffsetY = 3;
    COLORREF m_shadowColour = RGB(208, 208, 208);
    COLORREF m_textColour = RGB(0, 0, 0);
};
