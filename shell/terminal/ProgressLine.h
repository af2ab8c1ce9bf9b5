#pragma once
// The host's progress meter on the terminal: a line redrawn in place ("Drawing [#####     ] 50%") when the output is
// a terminal; otherwise the label when the work starts and "done" when it ends, so logs stay readable.

#include "host/application/ProgressMeter.h"

#include <cstdio>
#include <string>

namespace shell {

// Cells of the bar.
inline constexpr int kProgressBarCells = 30;

class ProgressLine : public host::ProgressDisplay {
public:
    ProgressLine(std::FILE* out, bool inPlace) : out_(out), inPlace_(inPlace) {}
    void showProgress(const std::string& label, int position, int range) override;
    void endProgress() override;

    // The line drawn for a position: "label [####      ] 40%".
    static std::string line(const std::string& label, int position, int range);

private:
    std::FILE* out_;
    bool inPlace_;
    bool shown_ = false;
    int percent_ = -1;
    std::string label_;
};

} // namespace shell
