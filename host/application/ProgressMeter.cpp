#include "host/application/ProgressMeter.h"

#include <algorithm>

namespace host {

void ProgressMeter::start(const std::string& label, int range)
{
    running_ = true;
    label_ = label;
    range_ = std::max(range, 0);
    position_ = 0;
}

void ProgressMeter::setPosition(int position)
{
    if (running_)
        position_ = std::clamp(position, 0, range_);
}

void ProgressMeter::stop()
{
    running_ = false;
    label_.clear();
}

} // namespace host
