#pragma once
// The status bar's progress meter: a label and a range, a position moved as the work goes on, then stopped. What
// shows it belongs to the program (the shell draws it on the terminal); without a display it only keeps its
// state, so that work reporting progress runs the same in tests and in a program.

#include <string>

namespace host {

class ProgressDisplay {
public:
    virtual ~ProgressDisplay() = default;
    // The meter was started or moved.
    virtual void showProgress(const std::string& label, int position, int range) = 0;
    // The meter was stopped: the status bar shows what it showed before.
    virtual void endProgress() = 0;
};

class ProgressMeter {
public:
    // Starts the meter at 0 (a running one is restarted). False for a range below 1.
    bool start(const std::string& label, int range);
    // Moves the meter; positions outside 0 to range are taken as the nearer end. False when it is not running.
    bool setPosition(int position);
    // Stops the meter; false when it was not running.
    bool stop();

    bool isRunning() const { return running_; }
    const std::string& label() const { return label_; }
    int position() const { return position_; }
    int range() const { return range_; }

    // Not owned; null for none.
    void setDisplay(ProgressDisplay* display) { display_ = display; }

private:
    ProgressDisplay* display_ = nullptr;
    bool running_ = false;
    std::string label_;
    int position_ = 0;
    int range_ = 0;
};

} // namespace host
