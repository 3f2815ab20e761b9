/*
 * Builds one fixed table of control names and tooltip texts, then gives or clears those tooltips
 * on a widget tree by matching object names. SetHelpBalloons stores the on value and walks the
 * whole root. applyTo walks only the part it is given, with the stored value, so a panel made
 * later matches the current setting if it is passed in after it is built. controlsNamed looks a
 * name up under the root, the root itself included.
 */
#include "help_balloons.h"

#include <QHash>

namespace quilmar
{

const std::vector<HelpBalloons::Balloon>& HelpBalloons::table()
{
    // Built once, on the first call, by a static initializer; every later call returns the same
    // vector. It holds 9 single entries, then lblProScore1..10 (10 entries), lblTotalPlayed0..11
    // (12) and lblTotalWon0..11 (12), 43 in all.
    static const std::vector<Balloon> balloons = [] {
        std::vector<Balloon> t = {
            {QStringLiteral("lblScore0"), QStringLiteral(" Your Score ")},
            {QStringLiteral("lblLayoutMain0"), QStringLiteral(" Current Layout ")},
            {QStringLiteral("lblSkipTrack"), QStringLiteral(" Skip Music Track ")},
            {QStringLiteral("lblCurrentTrack0"), QStringLiteral(" Current Music Track ")},
            {QStringLiteral("imgWindowMode1"), QStringLiteral(" Switch to Full Screen Mode ")},
            {QStringLiteral("imgWindowMode0"), QStringLiteral(" Switch to Window Mode ")},
            {QStringLiteral("lblCloseGame"), QStringLiteral(" Exit to Windows ")},
            {QStringLiteral("lblMinimize"), QStringLiteral(" Minimize Game ")},
            {QStringLiteral("lblHelpBalloons"), QStringLiteral(" These are Help Balloons ")},
        };
        for (int k = 1; k <= 10; ++k)
            t.push_back({QStringLiteral("lblProScore%1").arg(k),
                         QStringLiteral(" Master Score for this player. Based on all high score entries ")});
        for (int k = 0; k <= 11; ++k)
            t.push_back({QStringLiteral("lblTotalPlayed%1").arg(k), QStringLiteral(" Games Completed ")});
        for (int k = 0; k <= 11; ++k)
            t.push_back({QStringLiteral("lblTotalWon%1").arg(k), QStringLiteral(" Games Won ")});
        return t;
    }();
    return balloons;
}

std::vector<QWidget*> HelpBalloons::controlsNamed(const QString& control) const
{
    std::vector<QWidget*> found;
    // A root that has been destroyed reads as null through the QPointer, so the result is then
    // empty.
    if (root_) {
        if (root_->objectName() == control)
            found.push_back(root_);
        // findChildren searches the whole subtree but never returns the object it is called on,
        // hence the separate check of the root above.
        for (QWidget* w : root_->findChildren<QWidget*>(control))
            found.push_back(w);
    }
    return found;
}

void HelpBalloons::SetHelpBalloons(int On)
{
    on_ = On;
    applyTo(root_);
}

void HelpBalloons::applyTo(QWidget* part)
{
    if (!part)
        return;
    // One walk over the part's controls for the whole table.
    QHash<QString, const Balloon*> byName;
    // The map is rebuilt on every call so that each widget costs one hash lookup instead of a scan
    // of all 43 entries.
    for (const Balloon& b : table())
        byName.insert(b.control, &b);
    const auto give = [&](QWidget* w) {
        const auto found = byName.constFind(w->objectName());
        if (found == byName.constEnd())
            return;
        w->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        // Any value other than 1 sets an empty tooltip; for example, On = 2 clears every balloon,
        // just as 0 does.
        w->setToolTip(on_ == 1 ? (*found)->text : QString());
    };
    // The part is checked by itself first because findChildren leaves it out.
    give(part);
    for (QWidget* w : part->findChildren<QWidget*>())
        give(w);
}

} // namespace quilmar
