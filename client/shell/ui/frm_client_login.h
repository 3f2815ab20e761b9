#pragma once

#include "client/shell/account_rules.h"
#include "platform/click_label.h"
#include "platform/picture_button.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quilmar
{
class ShadowLabel;
}

namespace quilmar::online
{

class ClientArt;

// What the log-in window needs outside itself: the saved log-in, the server
// connection, the filter list and the ways to end the client.
class LogInHost
{
  public:
    virtual ~LogInHost() = default;
    // LoadLogInSettings, then the saved values (trimmed).
    virtual void LoadLogInSettings() = 0;
    virtual std::string savedAccountName() const = 0;
    virtual std::string savedPassword() const = 0;
    virtual bool retainPassword() const = 0;
    // RetainPassword := on (the caller saves).
    virtual void setRetainPassword(bool on) = 0;
    // SavedAccountName and SavedPassword := the trimmed name and password,
    // filled with spaces to 25 (the caller saves).
    virtual void setSavedLogIn(const std::string& name, const std::string& password) = 0;
    virtual void SaveLogInSettings() = 0;
    // Shows the connecting panel and opens the connection for the purpose.
    virtual void ConnectToServer(std::int32_t purpose) = 0;
    // The connecting panel's Cancel: closes the connection when it is up.
    virtual void cancelConnection() = 0;
    virtual void ShutDown() = 0;
    // Ends the client at once, without ShutDown (Esc on the log-in panel).
    virtual void endAtOnce() = 0;
    // The update panel's Accept and Cancel; the update check owns them.
    virtual void acceptPatch() = 0;
    virtual void cancelPatch() = 0;
    // Lets pending window events run once.
    virtual void pumpEvents() = 0;
    // The words refused inside new account names.
    virtual const std::vector<std::string>& filterList() const = 0;
    // The operator's download page named in the text of result code 63.
    virtual std::string downloadPage() const = 0;
};

// A text box of the log-in window: black, yellow text in the fixed-pitch
// face, no frame. Enter never reaches the text: it is announced by
// enterPressed. A refused box shows red text until its text changes. The
// account-name box also filters its keys (AccountNameKeyPasses).
class LogInTextBox : public QLineEdit
{
    Q_OBJECT
  public:
    LogInTextBox(int maxLength, bool password, QWidget* parent);

    void setRedMark();
    bool isRedMarked() const { return red_; }
    void setAccountNameFilter(bool on);
    // The text as Latin-1 bytes.
    std::string latin1() const { return text().toLatin1().toStdString(); }

  signals:
    void enterPressed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void setTextColour(const QColor& colour);

    bool red_ = false;
    bool nameFilter_ = false;
};

// The country box: a drop-down list that takes no typed text, black with
// yellow text; a long name is shortened with "..." in the closed box. Its
// open list stays inside the window: as wide as the longest name needs, but
// no wider than the window, below the box (above it when there is more room
// there), with as many rows as fit, at most VisibleRows; the rest scroll.
class CountryBox : public QComboBox
{
    Q_OBJECT
  public:
    // Rows of the open list; the rest scroll.
    static constexpr int VisibleRows = 15;
    // The list drops below the box when this many rows fit there, or when
    // no more fit above it; else it opens above the box.
    static constexpr int LeastRowsBelow = 8;

    CountryBox(const QStringList& countries, QWidget* parent);

    void showPopup() override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int widestName_ = 0;
};

// A result message: the text in its colour over a black copy one pixel
// right and down, wrapped to the width (a long address breaks anywhere).
class StatusText : public QWidget
{
    Q_OBJECT
  public:
    StatusText(const QColor& colour, QWidget* parent);
    void setText(const QString& text);
    QString text() const { return text_; }
    void setColour(const QColor& colour);
    QColor colour() const { return colour_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString text_;
    QColor colour_;
};

// One panel of the log-in window: its picture and controls. Getting the
// focus (a click on its ground) hands it to the panel's first box.
class LogInPanelBox : public QLabel
{
    Q_OBJECT
  public:
    LogInPanelBox(int index, QWidget* parent);

  signals:
    void gotFocus(int index);

  protected:
    void focusInEvent(QFocusEvent* event) override;

  private:
    int index_;
};

// frmClient_Login: the borderless 191 x 387 window of nine stacked panels
// (log-in, connecting, member account, create account, change password,
// success, error, update required, update complete), one visible at a time,
// with the account operations on their buttons.
class FrmClientLogIn : public QWidget
{
    Q_OBJECT
  public:
    FrmClientLogIn(LogInHost& host, AccountState& account, const ClientArt& art, const QStringList& countries,
                   QWidget* parent = nullptr);

    // Takes "\Data\000\PAN0000" to "PAN0008" from the picture files given
    // by `pathOf(i)`; returns the first path that is missing or unreadable.
    // Each file is checked now and decoded when its panel first shows, as
    // are the pictures of that panel's buttons.
    QString loadPanelPictures(const std::function<QString(int)>& pathOf);
    // The load handler: the saved log-in, the panels placed, the progress
    // segments, the error colour, the retain box and the saved name and
    // password in the log-in panel.
    void Form_Load();

    // Shows panel n and hides the others.
    void showPanel(int n);
    // The visible panel (the first in the order 0 to 8), or -1.
    int visiblePanel() const;

    // Opens the connection for an account operation: the connecting panel.
    void ShowConnectingPanel() { showPanel(PanelConnecting); }
    // The result of an account operation (MsgAccountResult or 57).
    void HandleAccountResult(std::uint8_t code);

    // The boxes' text as Latin-1 bytes and the chosen country (-1 none).
    std::string fieldText(LogInField field);
    int chosenCountry()
    {
        buildOtherPanels();
        return cboCountry->currentIndex();
    }
    QWidget* fieldWidget(LogInField field);

    // The log-in and connecting panels are built with the window; the
    // others' controls here, once: after the window's first paint, or
    // before, when one of them is needed. Their controls below are null
    // until then.
    void buildOtherPanels();

    // Controls, by their names.
    std::array<LogInPanelBox*, LogInPanelCount> picLogIn{};
    LogInTextBox* txtMain_Name = nullptr;
    LogInTextBox* txtMain_Pass = nullptr;
    ClickLabel* picRetain_Pass = nullptr; // a click toggles it
    PictureButton* imgMEMBER_Log_In = nullptr;
    PictureButton* imgMEMBER_Update = nullptr;
    PictureButton* imgMEMBER_Create = nullptr;
    PictureButton* imgExit = nullptr;
    PictureButton* imgCancel = nullptr;
    LogInTextBox* txtUpdate_Name = nullptr;
    LogInTextBox* txtUpdate_Pass = nullptr;
    PictureButton* imgChange_Password = nullptr;
    PictureButton* imgCancel_Update = nullptr;
    LogInTextBox* txtCreate_Name = nullptr;
    LogInTextBox* txtCreate_Pass = nullptr;
    CountryBox* cboCountry = nullptr;
    PictureButton* imgAccept_Create = nullptr;
    PictureButton* imgCancel_Create = nullptr;
    LogInTextBox* txtChange_Name = nullptr;
    LogInTextBox* txtChange_Pass = nullptr;
    LogInTextBox* txtChange_New = nullptr;
    PictureButton* imgAccept_Change = nullptr;
    PictureButton* imgCancel_Change = nullptr;
    StatusText* lblStatus_Good1 = nullptr;
    PictureButton* imgOK_Good = nullptr;
    StatusText* lblStatus_Bad1 = nullptr;
    PictureButton* imgCancel_Bad = nullptr;
    ShadowLabel* lblPatch = nullptr;
    std::array<QLabel*, 10> imgBar_Green{}; // imgBar_Green(1) to (10) at 0 to 9
    PictureButton* imgAccept_Patch = nullptr;
    PictureButton* imgCancel_Patch = nullptr;
    ShadowLabel* lblResults = nullptr;
    QPlainTextEdit* txtPatch_Notes = nullptr;
    PictureButton* imgOK_Patch = nullptr;

    // The update panels' side of the update check.
    void showProgressSegment(int n); // imgBar_Green(n), n = 1 to 10
    void clearProgressSegments();    // all ten hidden
    // imgAccept_Patch: disabled it shows the grey picture and takes no press.
    void setAcceptPatchEnabled(bool enabled);
    // Appends to txtPatch_Notes; its CR LF line ends break lines.
    void appendPatchNotes(const QString& text);
    // The log-in panel's status line under its buttons: what the settings
    // file could not give (set once at start) above the update check's note
    // (empty: none). A long text takes a smaller face and wraps; all of it
    // is the line's tool tip too.
    void showUpdateNote(const QString& note);
    void showSettingsNote(const QString& note);
    QLabel* lblUpdate_Note = nullptr;

    // The retain box's Tag: "1" checked, "0" not.
    QString retainTag() const { return retainTag_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void build();
    void buildLogInPanel();
    void buildConnectingPanel();
    void buildMemberPanel();
    void buildCreatePanel();
    void buildChangePanel();
    void buildResultPanels();
    void buildUpdatePanels();
    PictureButton* makeButton(int panel, const char* name, QRect place);
    LogInTextBox* makeBox(int panel, QRect place, int maxLength, bool password);
    void watchKeys(QWidget* widget);
    // Gives panel n its picture and its buttons theirs, once, before it first shows.
    void preparePanel(int n);
    void focusField(LogInField field, bool redMark);

    // The window sees every key first; only Esc does something.
    bool Form_KeyDown(int keyCode);
    void moveFocusOnEnter(LogInTextBox* box);
    void picLogIn_GotFocus(int index);
    void picRetain_Pass_Click();
    void setRetainLook(bool checked);

    // Button releases.
    void imgMEMBER_Log_In_Release();
    void imgMEMBER_Update_Release();
    void imgMEMBER_Create_Release();
    void imgCancel_Release();
    void imgChange_Password_Release();
    void imgCancel_Update_Release();
    void imgAccept_Create_Release();
    void imgCancel_Create_Release();
    void imgAccept_Change_Release();
    void imgCancel_Change_Release();
    void imgOK_Good_Release();
    void imgCancel_Bad_Release();
    void imgOK_Patch_Release();

    // A refused local check: its text on the error panel in place of `from`.
    void showRefusal(const LocalCheck& check, int from);
    void backToLogInPanel(int from);

    LogInHost& host_;
    AccountState& account_;
    const ClientArt& art_;
    QStringList countries_;
    ButtonState buttons_; // IsButtonDown
    QString retainTag_ = QStringLiteral("0");
    QString updateNote_;
    QString settingsNote_;
    void showStatusLine();
    // What each panel still needs before it first shows.
    struct PendingButton {
        int panel;
        PictureButton* button;
        const char* name;
    };
    std::vector<PendingButton> pendingButtons_;
    std::array<QString, LogInPanelCount> panelPaths_;
    std::array<bool, LogInPanelCount> panelReady_{};
    bool otherPanelsBuilt_ = false;
    bool formLoaded_ = false;
};

} // namespace quilmar::online
