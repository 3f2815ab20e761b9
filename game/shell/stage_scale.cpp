/*
 * Finds how far to scale the screen's rounded factor down so that the stage fits the device pixels
 * at the largest whole factor, never below 1.
 */
#include "stage_scale.h"

#include <algorithm>
#include <cmath>

namespace quilmar
{

double stageScaleFactor(QSize devicePixels, double screenFactor, QSize stage)
{
    if (screenFactor <= 0 || stage.isEmpty())
        return 1.0;
    const auto fits = [&](double factor) {
        return stage.width() * factor <= devicePixels.width() && stage.height() * factor <= devicePixels.height();
    };
    if (fits(screenFactor))
        return 1.0;
    // Example: a 1024 x 768 stage on 2560 x 1440 at factor 2 is 2048 x 1536, which is too tall, so
    // whole drops to 1 and 0.5 is returned.
    double whole = std::floor(screenFactor);
    while (whole > 1 && !fits(whole))
        whole -= 1;
    return std::max(whole, 1.0) / screenFactor;
}

} // namespace quilmar
