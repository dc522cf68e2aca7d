// The examination flow: one executable running the test class of each window in turn.
#include <QApplication>
#include <QTest>
#include <memory>

QObject* novyTestVolbyOblasti();
QObject* novyTestPoctuOtazek();
QObject* novyTestHodnoceni();
QObject* novyTestStupnice();
QObject* novyTestSeznamuChyb();
QObject* novyTestNabidky();
QObject* novyTestVerdiktu();
QObject* novyTestZkouseni();

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Built after the QApplication, since widgets need one, and destroyed before it, because
    // locals go in reverse order.
    std::unique_ptr<QObject> testy[] = {
        std::unique_ptr<QObject>(novyTestVolbyOblasti()), std::unique_ptr<QObject>(novyTestPoctuOtazek()),
        std::unique_ptr<QObject>(novyTestHodnoceni()),    std::unique_ptr<QObject>(novyTestStupnice()),
        std::unique_ptr<QObject>(novyTestSeznamuChyb()),  std::unique_ptr<QObject>(novyTestNabidky()),
        std::unique_ptr<QObject>(novyTestVerdiktu()),     std::unique_ptr<QObject>(novyTestZkouseni()),
    };
    // qExec returns the number of failed tests of one class, so the sum is 0 only when every class
    // passed; a failure in one does not keep the later ones from running.
    int selhani = 0;
    for (auto& test : testy)
        selhani += QTest::qExec(test.get(), argc, argv);
    return selhani;
}
