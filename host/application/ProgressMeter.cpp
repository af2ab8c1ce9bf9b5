#include "host/application/ProgressMeter.h"

#include <algorithm>

namespace host {

bool ProgressMeter::start(const std::string& label, int range)
{
    if (range < 1)
        return false;
    running_ = true;
    label_ = label;
    range_ = range;
    position_ = 0;
    if (display_ != nullptr)
        display_->showProgress(label_, position_, range_);
    return true;
}

bool ProgressMeter::setPosition(int position)
{
    if (!running_)
        return false;
    position = std::clamp(position, 0, range_);
    if (position == position_)
        return true;
    position_ = position;
    if (display_ != nullptr)
        display_->showProgress(label_, position_, range_);
    return true;
}

bool ProgressMeter::stop()
{
    if (!running_)
        return false;
    running_ = false;
    if (display_ != nullptr)
        display_->endProgress();
    return true;
}

} // namespace host
