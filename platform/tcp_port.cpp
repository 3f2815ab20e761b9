#include "tcp_port.h"

#include <QNetworkProxy>

#include <sys/ioctl.h>

namespace quilmar
{

namespace
{

int statusOf(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return TcpPort::StatusRefused;
    case QAbstractSocket::HostNotFoundError:
        return TcpPort::StatusHostNotFound;
    case QAbstractSocket::SocketTimeoutError:
        return TcpPort::StatusTimedOut;
    default:
        return TcpPort::StatusFailed;
    }
}

} // namespace

SocketTcpPort::SocketTcpPort(QObject* parent) : TcpPort(parent)
{
    socket_.setProxy(QNetworkProxy::NoProxy); // the game server is reached directly
    socket_.setReadBufferSize(ReadSliceBytes);
    connectTimeout_.setSingleShot(true);
    connectTimeout_.setInterval(ConnectTimeoutMs);
    connect(&connectTimeout_, &QTimer::timeout, this, [this] {
        socket_.abort();
        finishAttempt(attempt_, StatusTimedOut);
    });
    connect(&socket_, &QTcpSocket::connected, this, &SocketTcpPort::onConnected);
    connect(&socket_, &QTcpSocket::errorOccurred, this, &SocketTcpPort::onError);
    connect(&socket_, &QTcpSocket::disconnected, this, &SocketTcpPort::onEnded);
    connect(&socket_, &QTcpSocket::readyRead, this, &SocketTcpPort::deliver);
}

void SocketTcpPort::setConnected(bool connected)
{
    ++attempt_; // whatever was under way is abandoned
    attempting_ = false;
    established_ = false; // closed here: not told as an end
    endPending_ = false;
    connectTimeout_.stop();
    socket_.abort();
    if (!connected)
        return;
    attempting_ = true;
    if (remoteHost().trimmed().isEmpty()) {
        finishLater(StatusFailed);
        return;
    }
    connectTimeout_.start();
    socket_.connectToHost(remoteHost(), remotePort());
}

bool SocketTcpPort::isConnected() const
{
    return socket_.state() == QAbstractSocket::ConnectedState;
}

bool SocketTcpPort::send(const QByteArray& data)
{
    if (!isConnected())
        return false;
    return socket_.write(data) == data.size();
}

bool SocketTcpPort::deliver()
{
    const QByteArray data = socket_.readAll();
    if (!data.isEmpty()) {
        ++deliveries_;
        emit dataArrived(data);
        deliverLeftovers();
    }
    if (endPending_ && socket_.bytesAvailable() == 0)
        onEnded();
    return !data.isEmpty();
}

void SocketTcpPort::deliverLeftovers()
{
    if (leftoversQueued_ || socket_.bytesAvailable() == 0)
        return;
    leftoversQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            leftoversQueued_ = false;
            deliver();
        },
        Qt::QueuedConnection);
}

bool SocketTcpPort::readWaiting()
{
    const quint64 before = deliveries_;
    deliver(); // read by the socket, not yet announced
    // Bytes the system holds that the event loop has not reported yet: the
    // socket reads them now (a slice at most) and its readyRead delivers
    // them. More than that still waiting is reported by the event loop.
    int waiting = 0;
    const qintptr descriptor = socket_.socketDescriptor();
    if (isConnected() && descriptor >= 0 && ::ioctl(static_cast<int>(descriptor), FIONREAD, &waiting) == 0 &&
        waiting > 0)
        socket_.waitForReadyRead(0);
    deliver();
    return deliveries_ != before;
}

void SocketTcpPort::onConnected()
{
    socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    established_ = true;
    finishAttempt(attempt_, StatusConnected);
}

void SocketTcpPort::onError(QAbstractSocket::SocketError error)
{
    if (attempting_) {
        finishLater(statusOf(error));
        return;
    }
    // An error of the connection that was made (a reset) may leave the
    // socket closed without a disconnected signal.
    if (established_ && socket_.state() != QAbstractSocket::ConnectedState)
        QMetaObject::invokeMethod(this, &SocketTcpPort::onEnded, Qt::QueuedConnection);
}

void SocketTcpPort::onEnded()
{
    if (!established_ || socket_.state() == QAbstractSocket::ConnectedState)
        return;
    // The socket may still hold bytes of a slice that a busy receiver has
    // not taken yet: the end is told after them.
    if (socket_.bytesAvailable() > 0) {
        endPending_ = true;
        deliverLeftovers();
        return;
    }
    established_ = false;
    endPending_ = false;
    emit connectionEnded();
}

void SocketTcpPort::finishLater(int status)
{
    // A failure can be raised inside connectToHost itself; the result still
    // comes as an event, after setConnected has returned.
    const int attempt = attempt_;
    QMetaObject::invokeMethod(
        this, [this, attempt, status] { finishAttempt(attempt, status); }, Qt::QueuedConnection);
}

void SocketTcpPort::finishAttempt(int attempt, int status)
{
    if (attempt != attempt_ || !attempting_)
        return;
    attempting_ = false;
    connectTimeout_.stop();
    emit connectResult(status);
}

} // namespace quilmar
