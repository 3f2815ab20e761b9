#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quilmar::fixtures
{

// A loopback port at which a connection attempt stays pending, as it does
// at a server that never answers the first packet of a connection: the
// listener's queue holds no more than one connection (a backlog of 0),
// which a first connection of its own fills and nobody accepts, so the
// system drops every further connection request unanswered and the
// client keeps waiting. Nothing is ever accepted or answered.
class UnansweredListener
{
  public:
    UnansweredListener()
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 0) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        // The one connection the queue holds: made at once, never accepted.
        filler_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (filler_ < 0 || ::connect(filler_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            port_ = 0;
    }
    ~UnansweredListener()
    {
        for (const int fd : {filler_, listener_})
            if (fd >= 0)
                ::close(fd);
    }
    UnansweredListener(const UnansweredListener&) = delete;
    UnansweredListener& operator=(const UnansweredListener&) = delete;

    // 0 when the listener could not be made.
    quint16 port() const { return port_; }

    // How many connection attempts to this port wait unanswered now (sockets
    // of this machine in the state SYN-SENT towards it).
    int pendingAttempts() const
    {
        constexpr const char* SynSent = "02";
        const QString towards = QStringLiteral(":%1").arg(port_, 4, 16, QLatin1Char('0')).toUpper();
        int count = 0;
        QFile table(QStringLiteral("/proc/net/tcp"));
        if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
            return -1;
        for (const QByteArray& line : table.readAll().split('\n')) {
            const QStringList fields = QString::fromLatin1(line).simplified().split(QLatin1Char(' '));
            // sl, local address, remote address, state, ...
            if (fields.size() > 3 && fields[2].endsWith(towards) && fields[3] == QLatin1String(SynSent))
                ++count;
        }
        return count;
    }

  private:
    int listener_ = -1;
    int filler_ = -1;
    quint16 port_ = 0;
};

} // namespace quilmar::fixtures
