#include <QCoreApplication>
#include <gtest/gtest.h>

// QtKeychain talks to the keyring over D-Bus, which wants an application object.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
