#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

namespace quilmar {

// The help balloons: the tooltips of the window's controls, all on or all
// off. Controls are found by name under the root window when the balloons
// are set ("lblSkipTrack", "lblTotalPlayed3", "lblProScore7"...), so panels
// built later take part as long as they carry their design names; controls
// without a name (the shadow labels' fronts) are added by hand.
class HelpBalloons {
public:
    struct Balloon {
        QString control; // the design name; a group element ends in its index
        QString text;
    };

    // The balloon table: every control with its text, the groups expanded.
    static const std::vector<Balloon>& table();

    explicit HelpBalloons(QWidget* root) : root_(root) {}

    // A control that has no object name of its own takes the balloon of `control`.
    void add(QWidget* widget, const QString& control);

    // SetHelpBalloons(On): 1 gives every control its text; any other value
    // clears them all.
    void SetHelpBalloons(int On);

    // The controls found under the root (and added) for a design name.
    std::vector<QWidget*> controlsNamed(const QString& control) const;

private:
    struct Added {
        QPointer<QWidget> widget;
        QString control;
    };

    QPointer<QWidget> root_;
    std::vector<Added> added_;
};

} // namespace quilmar
