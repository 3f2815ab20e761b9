#pragma once

#include "platform/tcp_port.h"

#include <vector>

namespace quilmar::fixtures
{

// A TCP port that a test drives by hand: it records the attempts and every
// sent message, and the test decides when the connect result and the data
// arrive and when the connection is lost.
class FakeTcpPort final : public TcpPort
{
  public:
    void setConnected(bool connected) override
    {
        if (connected) {
            ++attempts;
            connecting = true;
        } else {
            ++closes;
            connecting = false;
        }
        up = false;
    }
    bool isConnected() const override { return up; }
    bool send(const QByteArray& data) override
    {
        if (!up)
            return false;
        sent.push_back(data);
        return true;
    }

    // The attempt's outcome arrives.
    void answerConnect(int status)
    {
        connecting = false;
        up = status == StatusConnected;
        emit connectResult(status);
    }
    void arrive(const QByteArray& data) { emit dataArrived(data); }
    void loseConnection() { up = false; }
    // The server closes or resets the connection: the port tells it.
    void endConnection()
    {
        up = false;
        emit connectionEnded();
    }

    int attempts = 0;
    int closes = 0;
    bool connecting = false;
    bool up = false;
    std::vector<QByteArray> sent;
};

} // namespace quilmar::fixtures
