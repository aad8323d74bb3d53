#pragma once
// Help by contents, keyword search and context number. The program's help file cannot be shown
// on this platform, so the shipped service tells the user so.
#include <QString>

class QWidget;

namespace platform {

class HelpService {
public:
    virtual ~HelpService() = default;
    virtual void ShowContents(QWidget* owner) = 0;
    virtual void ShowSearch(QWidget* owner) = 0;
    virtual void ShowTopic(int contextId, QWidget* owner) = 0;
};

// Each request shows "Help file not available" in a plain box under the application title.
class UnavailableHelpService : public HelpService {
public:
    void ShowContents(QWidget* owner) override;
    void ShowSearch(QWidget* owner) override;
    void ShowTopic(int contextId, QWidget* owner) override;
};

HelpService& Help();
// Installs a service (not owned; nullptr restores the shipped one) and returns the one before.
HelpService* SetHelpService(HelpService* service);

} // namespace platform
