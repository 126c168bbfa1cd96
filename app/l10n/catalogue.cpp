/*
 * Keeps the texts of the panel in one constant table, a row for each key with its text in each
 * language, and offers two ways in: the whole table to walk through, or one text by key and
 * language index. Both hand out pointers into the same constant data, so nothing is copied or has
 * to be freed. The key is the only tie between a row and the code that asks for it, so a key is
 * renamed here and at its callers together. A translation has to keep the %1 and %2 of its row,
 * because callers fill in the same values whatever the language.
 */
#include "catalogue.h"

#include <cstring>
#include <iterator>

namespace proctyl {

namespace {

// Each row: its key, then its text in each of `languages`, in their order (English, Vietnamese).
// Texts that carry a value hold %1 (and %2) where the value goes; the screens fill them in.
constexpr CatalogueEntry entries[] = {
    // Named messages, read by holders that have no place on screen.
    // A command that failed: %1 says which one (the commandFailed texts below).
    {"controlFailed",
     "%1 If you just pressed Cancel at the password prompt, try again; if it keeps failing, open "
     "the log folder and send it to support.",
     "%1 Nếu bạn vừa bấm Huỷ khi được hỏi mật khẩu thì hãy thử lại; nếu vẫn lỗi, mở thư mục nhật "
     "ký và gửi cho bộ phận hỗ trợ."},
    {"commandFailedStart", "Starting the exam server did not work.", "Chưa chạy được máy chủ thi."},
    {"commandFailedRestart", "Restarting the exam server did not work.",
     "Chưa khởi động lại được máy chủ thi."},
    {"commandFailedStop", "Stopping the exam server did not work.", "Chưa dừng được máy chủ thi."},
    {"commandFailedEnable", "Turning on start at boot did not work.",
     "Chưa bật được chế độ tự chạy khi bật máy."},
    {"commandFailedDisable", "Turning off start at boot did not work.",
     "Chưa tắt được chế độ tự chạy khi bật máy."},
    {"commandFailed", "That did not work.", "Chưa thực hiện được."},
    {"updateCheckFailed", "Could not check for a new version.", "Chưa kiểm tra được bản mới."},
    {"controlAnswerTooLarge",
     "The server's answer was far too large, so it was stopped before it finished. Check the "
     "server's state shown here; if this keeps happening, open the log folder and send it to "
     "support.",
     "Phản hồi của máy chủ quá lớn nên đã bị dừng trước khi xong. Hãy xem trạng thái máy chủ hiển "
     "thị ở đây; nếu lỗi này lặp lại, mở thư mục nhật ký và gửi cho bộ phận hỗ trợ."},

    // Branding.
    {"brandName", "Talvir Proctyl", "Talvir Proctyl"},
    {"brandTagline", "Local exam server", "Máy chủ thi tại chỗ"},
    {"brandNote",
     "Runs an exam from start to finish. Try a practice exam before using it for a real one.",
     "Tổ chức được một kỳ thi từ đầu đến cuối. Hãy thi thử trước khi dùng cho kỳ thi thật."},
    {"logoLabel", "Logo %1", "Logo %1"},
    // In the brand bar when the server is the simulated one of the practice package.
    {"practiceServer", "Practice server (simulated)", "Máy chủ thực hành (mô phỏng)"},

    // Main page: the progress indicator while the first status is read (for screen readers).
    {"loadingStatus", "Reading the server status…", "Đang đọc trạng thái máy chủ…"},

    // Main page: the error card.
    {"failedTitle", "Could not read the server status", "Chưa đọc được trạng thái máy chủ"},
    {"failedMissingComponent",
     "The Talvir Proctyl server component was not found. Run the installer again.",
     "Không tìm thấy thành phần máy chủ của Talvir Proctyl. Hãy chạy lại bộ cài."},
    {"failedGeneral",
     "Could not read the server status. Try again; if it keeps failing, run the installer again.",
     "Chưa đọc được trạng thái máy chủ. Hãy thử lại; nếu vẫn lỗi, chạy lại bộ cài."},
    {"failedTimedOut",
     "The server tool did not answer within %1 seconds; the machine may be busy. The panel keeps "
     "reading the status; Try again reads it now.",
     "Công cụ máy chủ không trả lời trong %1 giây; có thể máy đang bận. Bảng điều khiển vẫn "
     "tiếp tục đọc trạng thái; bấm Thử lại để đọc ngay."},
    {"failedAnswerTooLarge",
     "Could not read the server status: the server's answer was far too large, so it was stopped. "
     "Try again; if it keeps failing, run the installer again.",
     "Chưa đọc được trạng thái máy chủ: phản hồi của máy chủ quá lớn nên đã bị dừng. Hãy thử lại; "
     "nếu vẫn lỗi, chạy lại bộ cài."},
    {"tryAgain", "Try again", "Thử lại"},

    // Server status card.
    {"statusNotInstalledTitle", "The exam server service is not installed",
     "Chưa cài service máy chủ thi"},
    {"statusNotInstalledAdvice", "Run the Talvir Proctyl installer again.",
     "Hãy chạy lại bộ cài Talvir Proctyl."},
    {"statusRunningTitle", "The exam server is running", "Máy chủ thi đang chạy"},
    {"statusRunningAdvice", "It keeps running after you close this window.",
     "Đóng cửa sổ này thì máy chủ vẫn chạy."},
    {"statusNotRespondingTitle", "The exam server does not respond", "Máy chủ thi không trả lời"},
    {"statusNotRespondingAdvice",
     "Restart it. If it keeps failing, open the log folder and send it to support.",
     "Hãy khởi động lại. Nếu vẫn lỗi, mở thư mục nhật ký và gửi cho bộ phận hỗ trợ."},
    {"statusNotRunningTitle", "The exam server is not running", "Máy chủ thi chưa chạy"},
    {"statusNotRunningAdvice", "Exam machines cannot connect until the exam server runs.",
     "Máy thi chưa vào được cho tới khi chạy máy chủ thi."},
    // The alert over the status card when the server stops without being asked to.
    {"serverStoppedAt",
     "The exam server stopped at %1. Exam machines cannot connect until it runs again.",
     "Máy chủ thi đã dừng lúc %1. Máy thi không kết nối được cho đến khi máy chủ chạy lại."},
    {"serverStoppedAnsweringAt",
     "The exam server stopped answering at %1. Exam machines cannot connect until it runs again.",
     "Máy chủ thi ngừng phản hồi lúc %1. Máy thi không kết nối được cho đến khi máy chủ chạy lại."},
    {"serverRunsAgainSince", "The exam server is running again (since %1).",
     "Máy chủ thi đã chạy lại (từ %1)."},
    // The status card while a command of the panel runs, and while the status cannot be read.
    {"commandStarting", "Starting the exam server…", "Đang khởi động máy chủ thi…"},
    {"commandRestarting", "Restarting the exam server…", "Đang khởi động lại máy chủ thi…"},
    {"commandStopping", "Stopping the exam server…", "Đang dừng máy chủ thi…"},
    {"commandEnabling", "Turning on start at boot…", "Đang bật tự chạy khi bật máy…"},
    {"commandDisabling", "Turning off start at boot…", "Đang tắt tự chạy khi bật máy…"},
    {"commandUpdating", "The exam server is being updated", "Máy chủ thi đang được cập nhật"},
    {"commandUnderWay", "This usually takes a few seconds.", "Việc này thường chỉ mất vài giây."},
    {"commandTakingLong",
     "This is taking longer than usual. Closing this window does not stop the server.",
     "Việc này đang lâu hơn bình thường. Đóng cửa sổ này không làm dừng máy chủ."},
    {"statusReadFailedNote", "Could not read the status at %1; reading it again…",
     "Chưa đọc được trạng thái lúc %1; đang đọc lại…"},
    {"statusReadTimedOutNote",
     "At %1 the server tool did not answer within %2 seconds; the machine may be busy. Reading the "
     "status again…",
     "Lúc %1 công cụ máy chủ không trả lời trong %2 giây; có thể máy đang bận. Đang đọc lại trạng "
     "thái…"},
    {"restartServer", "Restart exam server", "Khởi động lại máy chủ thi"},
    {"startServer", "Start exam server", "Chạy máy chủ thi"},
    {"moreActions", "More actions", "Thao tác khác"},
    {"stopServerMenu", "Stop exam server…", "Dừng máy chủ thi…"},

    // The stop confirmation.
    {"stopDialogTitle", "Stop the exam server?", "Dừng máy chủ thi?"},
    {"stopDialogBody",
     "Your computer keeps running; only the exam server software stops. All exam machines lose "
     "their connection until it runs again. Saved data is not lost.",
     "Máy tính của bạn vẫn chạy bình thường, chỉ dừng phần mềm máy chủ thi. Mọi máy thi sẽ mất "
     "kết nối cho tới khi chạy lại. Dữ liệu đã lưu không bị mất."},
    {"stopDialogKeep", "Keep running", "Không dừng"},
    {"stopDialogConfirm", "Stop exam server", "Dừng máy chủ thi"},

    // Start-at-boot switch.
    {"autostartTitle", "Start at boot", "Tự chạy khi bật máy"},
    {"autostartSubtitle",
     "Turn on for a fixed exam server. Turn off for a personal machine you carry around.",
     "Nên bật cho máy chủ thi cố định. Máy cá nhân hay mang đi nơi khác thì nên tắt."},

    // Machine checks.
    {"checksTitle", "Check this machine", "Kiểm tra máy này"},
    {"checksSubtitle", "Personal computers have limits that servers do not.",
     "Máy cá nhân có các giới hạn mà máy chủ không có."},
    {"checksLoading", "Checking…", "Đang kiểm tra…"},
    {"checksFailed", "Could not check", "Chưa kiểm tra được"},
    {"checksOneProblem", "1 problem to fix", "1 lỗi cần xử lý"},
    {"checksProblems", "%1 problems to fix", "%1 lỗi cần xử lý"},
    {"checksOneWarning", "1 warning", "1 cảnh báo"},
    {"checksWarnings", "%1 warnings", "%1 cảnh báo"},
    {"checksReady", "Ready", "Đủ điều kiện"},
    {"checksAgain", "Check again", "Kiểm tra lại"},
    // What a summary's colour says, in words, for screen readers.
    {"toneNeutral", "in progress", "đang xử lý"},
    {"toneSuccess", "all good", "ổn"},
    {"toneWarning", "needs attention", "cần chú ý"},
    {"toneDanger", "problem", "có lỗi"},

    // Administrator setup card.
    {"setupTitle", "No administrator yet", "Chưa có tài khoản quản trị"},
    {"setupSubtitle",
     "A new server needs a root administrator. It can only be created on this machine; there is "
     "no default account.",
     "Máy chủ mới cần một tài khoản quản trị gốc. Tài khoản này chỉ tạo được trên chính máy này, "
     "không có tài khoản mặc định."},
    {"setupButton", "Create administrator", "Tạo tài khoản quản trị"},

    // Footer.
    {"userGuide", "User guide", "Hướng dẫn sử dụng"},
    {"openLogFolder", "Open log folder", "Mở thư mục nhật ký"},
    // When a page or folder does not open: which one, and what to try instead.
    {"openGuideFailed", "The user guide did not open. Open a web browser and go to %1",
     "Chưa mở được hướng dẫn sử dụng. Hãy mở trình duyệt và vào %1"},
    {"openWebPageFailed", "The web page did not open. Open a web browser and go to %1",
     "Chưa mở được trang web. Hãy mở trình duyệt và vào %1"},
    {"openMailFailed", "No e-mail program opened. Write to %1 from the e-mail you use.",
     "Chưa mở được chương trình thư. Hãy gửi thư tới %1 từ hộp thư bạn đang dùng."},
    {"openLogFolderFailed", "The log folder did not open. Open it in the file manager instead: %1",
     "Chưa mở được thư mục nhật ký. Hãy mở thư mục này bằng trình quản lý tệp: %1"},
    {"openSetupFailed",
     "The page for creating the administrator did not open. Open a web browser on this machine "
     "and go to %1",
     "Chưa mở được trang tạo tài khoản quản trị. Hãy mở trình duyệt trên chính máy này và vào %1"},
    {"openServerPageFailed",
     "The exam server's page did not open. Open a web browser on this machine and go to %1",
     "Chưa mở được trang của máy chủ thi. Hãy mở trình duyệt trên máy này và vào %1"},

    // Update section.
    {"versionLine", "Version %1", "Phiên bản %1"},
    {"versionLineWithBuild", "Version %1 (%2)", "Phiên bản %1 (%2)"},
    {"diskFree", "Free disk: %1", "Đĩa trống: %1"},
    {"diskFreeLow", "Free disk: %1 — running low. Delete old backups or free up disk space.",
     "Đĩa trống: %1 — sắp đầy. Xoá bớt bản sao lưu cũ hoặc giải phóng ổ đĩa."},
    {"updateChecking", "Checking for a new version…", "Đang kiểm tra bản mới…"},
    {"updateUpToDate", "You are on the latest version.", "Đang dùng bản mới nhất."},
    {"updateCheckFailedWith", "Could not check for a new version: %1",
     "Chưa kiểm tra được bản mới: %1"},
    {"updateCheckButton", "Check for a new version", "Kiểm tra bản mới"},
    {"updateAvailable", "New version %1 is available.", "Có bản mới %1."},
    {"updateButton", "Update", "Cập nhật"},
    {"updateInstalled", "Version %1 is installed. Reopen the app to use the new interface.",
     "Đã cài xong bản %1. Hãy mở lại ứng dụng để dùng giao diện mới."},
    {"reopenApp", "Reopen app", "Mở lại ứng dụng"},
    {"updateDialogTitle", "Version %1 is available", "Đã có bản %1"},
    {"updateDialogVersions", "Current version %1 → new version %2",
     "Bản đang dùng %1 → bản mới %2"},
    {"updateDialogNote",
     "The exam server pauses for about a minute. Data is backed up before installing; if the new "
     "version fails, the server returns to the old one.",
     "Máy chủ thi sẽ tạm dừng khoảng một phút. Dữ liệu được sao lưu trước khi cài; nếu bản mới "
     "gặp lỗi, máy chủ tự quay về bản cũ."},
    {"updateLater", "Later", "Để sau"},
    {"updateNow", "Update now", "Cập nhật ngay"},

    // Update run.
    {"progressDownloading", "Downloading the new version…", "Đang tải bản mới…"},
    {"progressStopping", "Stopping the server and backing up data…",
     "Đang dừng máy chủ và sao lưu dữ liệu…"},
    {"progressInstalling", "Installing…", "Đang cài đặt…"},
    {"progressVerifying", "Checking the server after installing…",
     "Đang kiểm tra máy chủ sau khi cài…"},
    {"progressUpdating", "Updating…", "Đang cập nhật…"},
    {"updateRolledBack",
     "The new version failed, so the server returned to the old version. Data is intact.",
     "Bản mới gặp lỗi nên máy chủ đã tự quay về bản cũ, dữ liệu giữ nguyên."},
    {"updateEndFailed",
     "The update did not run; the server stays on the old version. Try again later.",
     "Chưa cập nhật được; máy chủ vẫn giữ nguyên bản cũ. Hãy thử lại sau."},
    {"updateExamOpen", "An exam is open. Updates can only run when no exam is open.",
     "Đang có ca thi mở. Chỉ cập nhật được khi không còn ca thi nào."},
    {"updateDidNotRun",
     "The update did not run. If you just pressed Cancel at the password prompt, try again; the "
     "server stays on the old version.",
     "Chưa cập nhật được. Nếu bạn vừa bấm Huỷ khi được hỏi mật khẩu thì hãy thử lại; máy chủ vẫn "
     "giữ nguyên bản cũ."},
    {"updateToolDidNotStart",
     "The update did not run: the server's update tool could not be started. The server stays on "
     "the old version. If this keeps happening, run the installer again.",
     "Chưa cập nhật được: không chạy được công cụ cập nhật của máy chủ. Máy chủ vẫn giữ nguyên bản "
     "cũ. Nếu lỗi này lặp lại, hãy chạy lại bộ cài."},
    {"updateElevationDidNotStart",
     "The update did not run: Windows PowerShell, which asks for administrator rights, could not "
     "be started. The server stays on the old version.",
     "Chưa cập nhật được: không chạy được Windows PowerShell để xin quyền quản trị. Máy chủ vẫn "
     "giữ nguyên bản cũ."},
    {"updateOutcomeUnknown",
     "It is not known whether the update worked: what the update tool reported could not be read. "
     "Check the version shown here; if it is still the old one, open the log folder and send it to "
     "support.",
     "Chưa rõ bản cập nhật đã cài được hay chưa: không đọc được báo cáo của công cụ cập nhật. Hãy "
     "xem phiên bản hiển thị ở đây; nếu vẫn là bản cũ, mở thư mục nhật ký và gửi cho bộ phận hỗ "
     "trợ."},

    {"updateAnswerTooLarge",
     "It is not known whether the update worked: the update tool's answer was far too large, so "
     "it was stopped. Check the version shown here; if it is still the old one, open the log "
     "folder and send it to support.",
     "Chưa rõ bản cập nhật đã cài được hay chưa: phản hồi của công cụ cập nhật quá lớn nên đã bị "
     "dừng. Hãy xem phiên bản hiển thị ở đây; nếu vẫn là bản cũ, mở thư mục nhật ký và gửi cho bộ "
     "phận hỗ trợ."},

    // Address card.
    {"addressTitle", "Address for exam machines", "Địa chỉ cho máy thi"},
    {"addressSubtitle", "Exam machines on the same network open this address or scan the QR code.",
     "Máy thi trong cùng mạng mở địa chỉ này, hoặc quét mã QR."},
    {"addressNone", "This machine is not on a local network. Plug in a cable or turn on Wi-Fi.",
     "Máy này chưa kết nối mạng LAN. Hãy cắm dây mạng hoặc bật Wi-Fi."},
    {"projectAddress", "Project address and QR code", "Chiếu địa chỉ và mã QR"},
    // The menu of displays of the projection, with two displays or more.
    {"projectOnto", "Project onto", "Chiếu lên"},
    {"projectThisScreen", "This screen", "Màn hình này"},
    {"projectScreenNumbered", "Screen %1", "Màn hình %1"},
    {"projectDisplayLabel", "%1 — %2 × %3", "%1 — %2 × %3"},
    {"projectingOn", "The address and QR code are shown on %1.",
     "Địa chỉ và mã QR đang được chiếu lên %1."},
    {"stopProjecting", "Stop projecting", "Dừng chiếu"},
    {"projectorDisconnected", "The projector was disconnected. The projection is closed.",
     "Máy chiếu đã ngắt. Đã đóng trang chiếu."},
    {"openOnThisMachine", "Open on this machine", "Mở trên máy này"},
    {"copyAddress", "Copy address", "Sao chép địa chỉ"},
    {"copyAddressNamed", "Copy address %1", "Sao chép địa chỉ %1"},
    {"addressCopied", "Address copied", "Đã sao chép địa chỉ"},

    // QR code and projection page.
    {"qrLabel", "QR code of the address %1", "Mã QR của địa chỉ %1"},
    {"close", "Close", "Đóng"},
    {"projectionInstruction", "Open a browser, enter the address or scan the QR code",
     "Mở trình duyệt, nhập địa chỉ hoặc quét mã QR"},
    {"projectionNote", "The machine must be on the same network as the exam server.",
     "Máy phải kết nối cùng mạng với máy chủ thi."},
};

}  // namespace

// Gives code outside this file the whole table, which is otherwise hidden in the unnamed
// namespace. The span only points at the rows and owns nothing; the table lives as long as the
// program, so the span and the texts reached through it may be kept. Rows come in the order they
// are written, grouped by the place where they are shown and not sorted by key, so a caller must
// not run a binary search over them.
std::span<const CatalogueEntry> catalogue() {
    // Both ends are taken from the array itself, so a row added to or removed from the table
    // changes the length of the span without a count to keep in step.
    return {std::begin(entries), std::end(entries)};
}

// Returns the text of `key` in the language at `languageIndex`, the position of the text within
// its row: "tryAgain" gives "Try again" at 0 and "Thử lại" at 1. Placeholders come back unfilled,
// so "versionLine" at 0 gives "Version %1" and the caller puts the value in. The result is null
// for an unknown key and also for an index out of range, and the caller cannot tell the two apart
// from it. `key` itself must be a terminated string and not null, because it goes straight to
// strcmp. The text belongs to the table and must not be freed.
const char* catalogueText(const char* key, std::size_t languageIndex) {
    // Goes through the rows from the top and stops at the first match, so keys must stay unique: a
    // second row with the same key would compile, but its texts could not be reached from here.
    // The cost of a lookup grows with the place of the row, and an unknown key costs a walk
    // through the whole table.
    for (const CatalogueEntry& entry : entries) {
        // Compares the characters, since comparing the pointers would only tell whether both are
        // the same string in memory. The whole key has to match, including case: "commandFailed"
        // passes over "commandFailedStart" and the other longer keys above it and stops at its own
        // row. The index is tested before the array is read, and an index equal to languageCount
        // is already out of range. As the index is unsigned, a negative number passed by mistake
        // arrives as a huge one and gives null as well.
        if (std::strcmp(entry.key, key) == 0)
            return languageIndex < languageCount ? entry.texts[languageIndex] : nullptr;
    }
    // No row has this key. Null, unlike an empty text, lets the caller notice a misspelt or
    // removed key, but it also means that the result has to be tested before it is used as a
    // string.
    return nullptr;
}

}  // namespace proctyl
