#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Each case starts in an empty directory of its own: the program writes settings.ini and
// Coordinates.txt into the current directory.
class TempDirListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        dir_ = std::make_unique<QTemporaryDir>();
        previous_ = QDir::currentPath();
        QDir::setCurrent(dir_->path());
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        QDir::setCurrent(previous_);
        dir_.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString previous_;
};
} // namespace

int main(int argc, char** argv) {
    // Keep the per-user settings store (window placement) out of the real home directory.
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setOrganizationName("CorvandelTests");
    QApplication::setApplicationName("Corvandel");
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TempDirListener);
    return RUN_ALL_TESTS();
}
