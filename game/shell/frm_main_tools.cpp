// The main window's tool side: the tool and word buttons with their twins,
// the pause timer, the peek window and the keys of the name box. Each
// handler calls into the rules and then draws what changed.
#include "frm_main.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <functional>

namespace quilmar
{

namespace
{
// Runs an action for the events of one widget that it accepts; the action
// answers whether the event is used up.
class EventHook final : public QObject
{
  public:
    EventHook(QWidget* watched, std::function<bool(QEvent*)> action) : QObject(watched), action_(std::move(action))
    {
        watched->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override { return action_(event); }

  private:
    std::function<bool(QEvent*)> action_;
};

bool isLeftPress(QEvent* event)
{
    return event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
}

// Runs `action` on a left press of the widget, which takes no further part in the press.
void onClick(QWidget* widget, std::function<void()> action)
{
    new EventHook(widget, [action = std::move(action)](QEvent* event) {
        if (!isLeftPress(event))
            return false;
        action();
        return true;
    });
}

constexpr std::array<GameButton, 10> ToolButtons = {
    GameButton::MixFinesse, GameButton::Undo,      GameButton::Pair, GameButton::Peek,       GameButton::MixAgility,
    GameButton::Pause,      GameButton::MixWisdom, GameButton::Push, GameButton::AcceptWord, GameButton::UndoWisdom};
} // namespace

void FrmMain::setupTools()
{
    for (GameButton id : ToolButtons) {
        connect(button(id), &PictureButton::pressed, this, [this, id] {
            controller_->toolButton_MouseDown(id);
            render();
        });
        onClick(twin(id), [this, id] {
            controller_->toolTwin_Click(id);
            render();
        });
    }
    for (GameButton mix : {GameButton::MixFinesse, GameButton::MixAgility, GameButton::MixWisdom})
        connectRelease(button(mix), &BoardController::MixTiles);
    connectRelease(button(GameButton::Undo), &BoardController::imgUndo_MouseUp);
    connectRelease(button(GameButton::Pair), &BoardController::imgPair_MouseUp);
    connectRelease(button(GameButton::Peek), &BoardController::imgPeek_MouseUp);
    connectRelease(button(GameButton::Pause), &BoardController::imgPause_MouseUp);
    connectRelease(button(GameButton::Push), &BoardController::imgPush_MouseUp);
    connectRelease(button(GameButton::AcceptWord), &BoardController::imgAcceptWord_MouseUp);
    connectRelease(button(GameButton::UndoWisdom), &BoardController::imgUndoWisdom_MouseUp);

    connect(tmrPause, &Timer::timeout, this, &FrmMain::tmrPause_Timer);

    GamePanel* finesse = picGamePanel[1];
    for (QWidget* peek : {static_cast<QWidget*>(finesse->picPeek), static_cast<QWidget*>(finesse->imgPeekTile)})
        onClick(peek, [this] {
            controller_->picPeek_Click();
            render();
        });

    // The name entry: Enter confirms a name; the grey OK and the panel give
    // the focus back to the box.
    QLineEdit* name = picBlack->txtName;
    new EventHook(name, [this](QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        int KeyAscii = 13;
        controller_->txtName_KeyPress(KeyAscii);
        render();
        return KeyAscii == 0; // a swallowed Enter does not reach the box
    });
    for (QWidget* target :
         {static_cast<QWidget*>(picBlack->imgNewHighOKDIS), static_cast<QWidget*>(picBlack->picNewHigh)})
        onClick(target, [this] {
            controller_->imgNewHighOKDIS_Click();
            render();
        });
}

void FrmMain::tmrPause_Timer()
{
    controller_->tmrPause_Timer();
    render();
}

} // namespace quilmar
