/*
 * Hands out scripted values one per call, then keeps repeating the last one.
 */
#include "scripted_random.h"

namespace quilmar
{

float ScriptedRandom::next()
{
    ++drawn_;
    if (!values_.empty()) {
        last_ = values_.front();
        values_.pop_front();
    }
    return last_;
}

} // namespace quilmar
