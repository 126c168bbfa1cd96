#include "catalogue.h"

#include <iterator>

namespace proctyl {

namespace {

// Texts that carry a value are split into fixed pieces; the screens join them with the value.
constexpr CatalogueEntry entries[] = {
    // Named messages, read by holders that have no place on screen.
    {"controlFailed",
     "That did not work. If you just pressed Cancel at the password prompt, try again; if it keeps "
     "failing, open the log folder and send it to support.",
     "Chưa thực hiện được. Nếu bạn vừa bấm Huỷ khi được hỏi mật khẩu thì hãy thử lại; nếu vẫn "
     "lỗi, mở thư mục nhật ký và gửi cho bộ phận hỗ trợ."},
    {"updateCheckFailed", "Could not check for a new version.", "Chưa kiểm tra được bản mới."},

    // Main page: the error card.
    {"failedTitle", "Could not read the server status", "Chưa đọc được trạng thái máy chủ"},
    {"failedMissingComponent",
     "The Talvir Proctyl server component was not found. Run the installer again.",
     "Không tìm thấy thành phần máy chủ của Talvir Proctyl. Hãy chạy lại bộ cài."},
    {"failedGeneral",
     "Could not read the server status. Try again; if it keeps failing, run the installer again.",
     "Chưa đọc được trạng thái máy chủ. Hãy thử lại; nếu vẫn lỗi, chạy lại bộ cài."},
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

    // Start-at-boot switch.
    {"autostartTitle", "Start at boot", "Tự chạy khi bật máy"},

    // Update section.
    {"versionPrefix", "Version ", "Phiên bản "},

    // Address card.
    {"addressTitle", "Address for exam machines", "Địa chỉ cho máy thi"},
};

}  // namespace

std::span<const CatalogueEntry> catalogue() { return {std::begin(entries), std::end(entries)}; }

}  // namespace proctyl
