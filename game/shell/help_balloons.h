#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

namespace quilmar
{

// The help balloons: the tooltips of the window's controls, all on or all
// off. Controls are found by their design names under the root window when
// the balloons are set ("lblSkipTrack", "lblTotalPlayed3", "lblProScore7",
// the front of a shadow pair "lblScore0"), so panels built later take part as
// long as they carry their design names.
class HelpBalloons
{
  public:
    struct Balloon {
        QString control; // the design name; a group element ends in its index
        QString text;
    };

    // The balloon table: every control with its text, the groups expanded.
    static const std::vector<Balloon>& table();

    explicit HelpBalloons(QWidget* root) : root_(root) {}

    // SetHelpBalloons(On): 1 gives every control its text; any other value
    // clears them all. Every control of the table takes the pointer, even a
    // caption that otherwise lets it through, or its balloon could never show.
    void SetHelpBalloons(int On);
    // Gives the controls of a part made later (a panel made on its first
    // opening) the balloons as they were last set.
    void applyTo(QWidget* part);

    // The controls found under the root for a design name.
    std::vector<QWidget*> controlsNamed(const QString& control) const;

  private:
    QPointer<QWidget> root_;
    int on_ = 0; // as last set
};

} // namespace quilmar
