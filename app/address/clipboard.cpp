/*
 * Provides the clipboard as a replaceable function, so that code which copies text depends only on
 * CopyText. It goes through QGuiApplication, so the application object must exist and the call
 * belongs on the GUI thread.
 */
#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace proctyl {

state::Provider<CopyText> hostClipboardProvider("hostClipboardProvider",
                                                [](state::Ref) -> CopyText {
                                                    return [](QString text) -> QCoro::Task<> {
                                                        // The system clipboard takes the text at
                                                        // once; there is nothing to wait for.
                                                        QGuiApplication::clipboard()->setText(
                                                            text, QClipboard::Clipboard);
                                                        // Makes the lambda a coroutine; without it there
                                                        // would be no task to return.
                                                        co_return;
                                                    };
                                                });

}  // namespace proctyl
