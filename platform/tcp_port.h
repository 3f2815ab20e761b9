#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>

namespace quilmar
{

// The online client's TCP component: one connection to a remote host.
// The remote host is set before connecting; the remote port starts at 1965.
// Setting the connected flag true starts an asynchronous attempt (closing a
// connection that is still open or under way first); its outcome arrives as
// one connectResult event with a status code: 0 connected, non-zero
// otherwise, also for a host name that cannot be used at all. Setting it
// false closes the connection or abandons the attempt, without an event.
// Bytes pass unchanged both ways (0-255); each send is one write; arrived
// bytes come as dataArrived events, in order (SocketTcpPort's each at most
// ReadSliceBytes: the rest waits in the system, where TCP holds the sender
// back, and other events run between two arrivals). A connection that was
// made and then ends without setConnected(false) (the server closed or reset
// it) is told once by connectionEnded, after the bytes that arrived before
// the end.
// Every event is delivered on the thread that owns the port (the
// user-interface thread), between other events.
class TcpPort : public QObject
{
    Q_OBJECT
  public:
    static constexpr quint16 PresetRemotePort = 1965;

    // Status codes of connectResult.
    static constexpr int StatusConnected = 0;
    static constexpr int StatusRefused = 1;
    static constexpr int StatusHostNotFound = 2;
    static constexpr int StatusTimedOut = 3;
    static constexpr int StatusFailed = 4; // any other failure, an empty host name among them

    using QObject::QObject;

    void setRemoteHost(const QString& host) { remoteHost_ = host; }
    const QString& remoteHost() const { return remoteHost_; }
    void setRemotePort(quint16 port) { remotePort_ = port; }
    quint16 remotePort() const { return remotePort_; }

    virtual void setConnected(bool connected) = 0;
    // Whether the connection is up now.
    virtual bool isConnected() const = 0;
    // Hands the bytes to the connection in one write; false when there is no
    // connection or the write failed (the bytes are then lost).
    virtual bool send(const QByteArray& data) = 0;
    // Delivers at once, as dataArrived, whatever the connection holds that
    // has not been delivered yet (bytes may wait in the system while other
    // events run); true when something came. Called before a decision that
    // only a quiet connection allows.
    virtual bool readWaiting() { return false; }

  signals:
    void connectResult(int status);
    void dataArrived(const QByteArray& data);
    void connectionEnded();

  private:
    QString remoteHost_;
    quint16 remotePort_ = PresetRemotePort;
};

// The port on a QTcpSocket, with Nagle's delay off so that each message
// leaves at once.
class SocketTcpPort final : public TcpPort
{
    Q_OBJECT
  public:
    // An attempt that has not connected by then is reported as timed out.
    static constexpr int ConnectTimeoutMs = 20000;
    // The most the socket reads ahead of the receiver, and so the most one
    // dataArrived brings: a flood is taken in slices of this size, with the
    // event loop (the player's keys, the timers, the drawing) between them.
    static constexpr qint64 ReadSliceBytes = 64 * 1024;

    explicit SocketTcpPort(QObject* parent = nullptr);

    void setConnected(bool connected) override;
    bool isConnected() const override;
    bool send(const QByteArray& data) override;
    bool readWaiting() override;

  private:
    void onConnected();
    // Hands everything the socket has read to dataArrived; true when there was something.
    bool deliver();
    // Bytes the socket read while dataArrived ran (its readyRead is not
    // raised again then) are delivered once the event loop runs again.
    void deliverLeftovers();
    void onError(QAbstractSocket::SocketError error);
    // The connection that was made is gone: told once.
    void onEnded();
    // Reports the attempt's outcome once; a late report of an attempt that
    // was abandoned or replaced is dropped.
    void finishAttempt(int attempt, int status);
    void finishLater(int status);

    QTcpSocket socket_;
    QTimer connectTimeout_;
    int attempt_ = 0;
    bool attempting_ = false;
    bool established_ = false; // made, and not closed by setConnected
    bool endPending_ = false;  // ended while read bytes still wait for delivery
    quint64 deliveries_ = 0;
    bool leftoversQueued_ = false;
};

} // namespace quilmar
