#pragma once
// The status bar's progress meter: a long operation starts it with a label and a range, sets its position as it
// goes, and stops it, which gives the status bar back. The shell draws what it holds.

#include <string>

namespace host {

class ProgressMeter {
public:
    // Starts (or restarts) the meter at position 0; a negative range counts as 0.
    void start(const std::string& label, int range);
    // Clamped into [0, range]; ignored while the meter is stopped.
    void setPosition(int position);
    void stop();

    bool isRunning() const { return running_; }
    const std::string& label() const { return label_; }
    int range() const { return range_; }
    int position() const { return position_; }

private:
    bool running_ = false;
    std::string label_;
    int range_ = 0;
    int position_ = 0;
};

} // namespace host
