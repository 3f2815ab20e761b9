#pragma once

#include "game/records/records_host.h"

#include <QDate>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace quilmar::test
{

// The rest of the game as the record panels see it, recording what they ask.
// The date is fixed so rows written "today" are the same on every run.
struct FakeHost final : RecordsHost {
    std::int16_t gameType = 1;
    std::int16_t layoutSet = 0;
    std::int32_t layoutNumber = 1;
    std::int16_t score = 0;
    bool inProgress = false;

    QStringList sounds;
    std::vector<std::int32_t> played;
    std::vector<bool> timers;
    int containerHides = 0;
    int profilePrepared = 0;
    int profileShown = 0;
    int nameKeyCleared = 0;

    std::int16_t GameType() const override { return gameType; }
    std::int16_t LayoutSet() const override { return layoutSet; }
    std::int32_t LayoutNumber() const override { return layoutNumber; }
    std::int16_t Score() const override { return score; }
    bool GameInProgress() const override { return inProgress; }
    QString LayoutName(int absolute) const override { return QStringLiteral("Layout %1").arg(absolute); }
    void PlayLayout(std::int32_t layout) override { played.push_back(layout); }
    void SetGameTimers(bool on) override { timers.push_back(on); }
    void PlaySound(const QString& name) override { sounds << name; }
    void HideContainer() override { ++containerHides; }
    void PrepareProfilePanel() override { ++profilePrepared; }
    void ShowProfilePanel() override { ++profileShown; }
    void ClearNameEnteredByKey() override { ++nameKeyCleared; }
    QDate Today() const override { return QDate(2004, 3, 5); }
};

} // namespace quilmar::test
