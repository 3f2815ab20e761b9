/*
 * Splits a list of samples into chooser pages and saves each as a PNG sheet, numbered from 0.
 */
#include "art.h"
#include "choosers.h"
#include "step.h"

#include <algorithm>

namespace datagen::art
{

bool writeChooserPages(const QDir& game, const QString& prefix, const std::vector<QImage>& samples, int perPage,
                       int rows, const QColor& ground)
{
    // The last page takes the remainder, e.g. 40 samples at 36 give pages of 36 and 4; an empty
    // list writes nothing and returns true.
    for (int page = 0; page * perPage < int(samples.size()); ++page) {
        const auto first = samples.begin() + page * perPage;
        const std::vector<QImage> pageSamples(first, first + std::min(perPage, int(samples.end() - first)));
        if (!savePicture(chooserSheet(pageSamples, rows, ground), dataPath(game, prefix, page, 3), "PNG"))
            return false;
    }
    return true;
}

} // namespace datagen::art
