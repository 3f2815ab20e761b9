#pragma once

#include "common/random_range.h"

#include <deque>
#include <initializer_list>

namespace quilmar
{

// Hands out the scripted numbers in order, then repeats the last one (0 when
// none was given), so a test never runs off the end of its script.
class ScriptedRandom final : public RandomSource
{
  public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<float> values) : values_(values) {}
    void push(float value) { values_.push_back(value); }
    float next() override;
    int drawn() const { return drawn_; }

  private:
    std::deque<float> values_;
    float last_ = 0.0f;
    int drawn_ = 0;
};

} // namespace quilmar
