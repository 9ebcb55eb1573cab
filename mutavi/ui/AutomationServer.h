#pragma once

#include <QObject>
#include <QString>

// The document served as an automation object on the D-Bus session bus: the well-known name
// "Mutavi.Document" and an object at "/Document" with the empty interface "Mutavi.Document".
class CMutaviAutomationDocument : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "Mutavi.Document")
    // Without members the bus would leave the interface out of the introspection data.
    Q_CLASSINFO("D-Bus Introspection", "  <interface name=\"Mutavi.Document\">\n  </interface>\n")
public:
    using QObject::QObject;
};

class AutomationServer {
public:
    static constexpr const char* kServiceName = "Mutavi.Document";
    static constexpr const char* kObjectPath = "/Document";

    // Whether the command line asks for the automation start: -Embedding, -Automation, /Embedding or
    // /Automation, in any letter case.
    static bool IsAutomationStart(int argc, char* argv[]);
    // Registers the object and the name (queued behind an instance that holds it) and runs until SIGTERM
    // or SIGINT (status 0); without a session bus, when the name is refused, or when the bus connection
    // is lost or stops answering, says so in one line and returns 1.
    static int Run(int argc, char* argv[]);
};
