#pragma once
// The renderer style object the shell hands to copyStyleToRenderer: it prints what it is given and, when loaded,
// which font files the shell's pictures draw that style with.

#include "terrain/services/TextStyles.h"

#include <ostream>

namespace shell {

class ShellRendererStyle : public terrain::RendererStyle {
public:
    explicit ShellRendererStyle(std::ostream& out) : out_(out) {}
    void setFont(const std::string& font) override;
    void setBigFont(const std::string& bigFont) override;
    void setTextSize(double size) override;
    void setWidthFactor(double factor) override;
    void setObliquingAngle(double angle) override;
    int load(void* context) override;

private:
    std::ostream& out_;
    std::string font_;
    std::string bigFont_;
};

} // namespace shell
