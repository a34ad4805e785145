#pragma once

#include "channel/channel_name.h"
#include "channel/host_platform.h"
#include "channel/in_process_messenger.h"
#include "channel/method_channel.h"

#include <QCoroTask>
#include <QString>
#include <QVariant>

#include <vector>

namespace zuno::test {

// A host for tests: the other end of the module's channel. It records every call the module
// makes and every request to pop the module's screen, and lets a test call the module.
class RecordingHost : public HostPlatform
{
public:
    // How the host answers "receiveResult".
    enum class ResultAnswer { Success, Error, NoHandler };

    explicit RecordingHost(QString channelName = kResultChannelName);
    RecordingHost(const RecordingHost &) = delete;
    RecordingHost &operator=(const RecordingHost &) = delete;

    // What the module is given.
    BinaryMessenger &moduleMessenger() const { return pair_.moduleSide(); }
    HostPlatform &platform() { return *this; }

    // Calls the module as the host would; throws PlatformError on an error reply and
    // MissingHandlerError when the module has not registered its handler.
    QCoro::Task<QVariant> callModule(QString method, QVariant argument = {});

    // An error reply carries code "host-error" and message "receiveResult failed".
    void answerReceiveResultWith(ResultAnswer answer) { resultAnswer_ = answer; }

    // Every call the module made, oldest first (also those answered with an error or no handler).
    const std::vector<MethodCall> &calls() const { return calls_; }
    // The arguments of the calls of one method, oldest first.
    QVariantList argumentsOf(const QString &method) const;

    int popCount() const { return popCount_; }
    void popModuleScreen() override { ++popCount_; }

private:
    QByteArray answer(const QByteArray &message);

    std::vector<MethodCall> calls_;
    int popCount_ = 0;
    ResultAnswer resultAnswer_ = ResultAnswer::Success;
    // Last, so the messenger (and with it the handler that records into this object) goes first.
    InProcessMessengerPair pair_;
    MethodChannel channel_;
};

} // namespace zuno::test
