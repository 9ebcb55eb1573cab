// The guard of the platform start holds Qt's messages until the start is known to have succeeded, then
// passes them on unchanged, in order and with their categories.
#include "DisplayCheck.h"

#include <QLoggingCategory>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_received;

void Receive(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    g_received.push_back(std::to_string(int(type)) + " " + (context.category ? context.category : "") + " " +
                         message.toStdString());
}

Q_LOGGING_CATEGORY(lcPlatformTest, "lab.platform.test")

TEST(DisplayCheck, MessagesOfAStartThatSucceedsArePassedOn) {
    const QtMessageHandler original = qInstallMessageHandler(Receive);
    g_received.clear();
    DisplayCheck::GuardPlatformStart("prog", "--help");
    qWarning("plugin said %d", 1);
    qCWarning(lcPlatformTest) << "second";
    EXPECT_TRUE(g_received.empty());
    DisplayCheck::PlatformStarted();
    qInstallMessageHandler(original);
    const std::vector<std::string> expected = {std::to_string(int(QtWarningMsg)) + " default plugin said 1",
                                               std::to_string(int(QtWarningMsg)) +
                                                   " lab.platform.test second"};
    EXPECT_EQ(g_received, expected);
}

} // namespace
