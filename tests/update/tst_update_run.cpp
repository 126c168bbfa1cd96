#include "tst_update_run.h"
#include <QTest>
QTEST_MAIN(TestUpdateRun)
