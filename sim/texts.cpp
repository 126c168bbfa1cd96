/*
 * Turns a message id and a language into the sentence to show. The wording lives in one
 * compile-time table whose rows hold both languages, and text() searches it from the top on each
 * call and decodes the chosen entry into a QString. Placeholders such as %1 are returned unfilled:
 * the caller puts the values in with arg(), which is how StateDamaged gets its file path. The
 * table is constant, so a lookup keeps no state between calls.
 */
#include "texts.h"

#include <array>
#include <utility>

namespace {

// One row of the table. Both strings need the same placeholders, because callers fill them without
// regard to the language: ScenarioUnusable has %1 for the file and %2 for the place to look, and a
// translation may move them within the sentence but not drop or renumber them. Rows are filled by
// position, English before Vietnamese, and two swapped strings would still compile.
struct Wording {
    // The key that text() searches by, so rows may stand in another order than the enum. With two
    // rows for one id, the first would be used.
    Text id;
    const char* en;
    const char* vi;
};

// Both languages side by side, so a translator reads one table.
constexpr std::array wordings{
    Wording{Text::MissingLanguage, "The language must come first: --lang en or --lang vi.",
            "Phải ghi ngôn ngữ trước: --lang en hoặc --lang vi."},
    Wording{Text::UnknownCommand, "Unknown command: %1", "Lệnh không hợp lệ: %1"},
    Wording{Text::NotInstalled,
            "The exam server is not installed on this computer. Run the Talvir Proctyl installer "
            "again.",
            "Máy chủ thi chưa được cài trên máy này. Hãy chạy lại bộ cài Talvir Proctyl."},
    Wording{Text::NeedsAdmin, "This needs administrator rights. Run it again as an administrator.",
            "Việc này cần quyền quản trị. Hãy chạy lại với quyền quản trị."},
    Wording{Text::ExamOpen, "An exam is open. The update can only run when no exam is open.",
            "Đang có ca thi mở. Chỉ cập nhật được khi không còn ca thi nào."},
    Wording{Text::ReturnedToVersion, "The new version did not start. Returned to version %1.",
            "Bản mới không chạy được. Đã quay về bản %1."},
    Wording{Text::ReturnedToOldVersion,
            "The new version did not start. Returned to the old version.",
            "Bản mới không chạy được. Đã quay về bản cũ."},
    Wording{Text::UpdateCheckFailed,
            "Could not reach the update server. Check the internet connection and try again.",
            "Không kết nối được máy chủ cập nhật. Hãy kiểm tra kết nối mạng rồi thử lại."},
    Wording{Text::StateDamaged, "The server state file %1 is damaged. Fix it or run \"reset\".",
            "Tệp trạng thái máy chủ %1 bị hỏng. Hãy sửa tệp hoặc chạy \"reset\"."},
    Wording{Text::ScenarioUnusable, "The scenario file %1 cannot be used: look at \"%2\".",
            "Không dùng được tệp kịch bản %1: hãy xem lại \"%2\"."},
    Wording{Text::SettingsUnusable, "The settings file %1 cannot be used: look at \"%2\".",
            "Không dùng được tệp cài đặt %1: hãy xem lại \"%2\"."},
    Wording{Text::StateBusy,
            "Another run of the tool is still working on the server state. Try again.",
            "Một lần chạy khác của công cụ vẫn đang xử lý trạng thái máy chủ. Hãy thử lại."},
    Wording{Text::WriteFailed, "Could not write %1.", "Không ghi được %1."},
    Wording{Text::CheckPortTitle,
            "Students' computers can reach the server: port %1 is open in the firewall",
            "Máy học sinh truy cập được máy chủ: cổng %1 đã mở trên tường lửa"},
    Wording{Text::CheckSleepTitle, "This computer goes to sleep when nobody uses it",
            "Máy tính này tự ngủ khi không có ai dùng"},
    Wording{Text::CheckSleepDetail,
            "After 30 minutes without use the computer sleeps, and students lose their exam "
            "page.",
            "Sau 30 phút không dùng, máy sẽ ngủ và học sinh mất trang bài thi."},
    Wording{Text::CheckSleepFix,
            "Turn sleep off while exams run: Settings > System > Power & sleep > Sleep: Never.",
            "Hãy tắt chế độ ngủ khi đang thi: Cài đặt > Hệ thống > Nguồn và ngủ > Ngủ: Không bao "
            "giờ."},
    Wording{Text::CheckEditionTitle, "Windows edition for personal computers",
            "Phiên bản Windows dành cho máy cá nhân"},
    Wording{Text::CheckEditionDetail,
            "The exam server works on it. For a very large exam room, a server edition handles "
            "more students at once.",
            "Máy chủ thi chạy tốt trên phiên bản này. Với phòng thi rất đông, phiên bản dành cho "
            "máy chủ phục vụ được nhiều học sinh cùng lúc hơn."},
    Wording{Text::CheckServiceRunningTitle, "The exam server is running and answering",
            "Máy chủ thi đang chạy và phản hồi"},
    Wording{Text::CheckServiceNotRespondingTitle, "The exam server is running but does not answer",
            "Máy chủ thi đang chạy nhưng không phản hồi"},
    Wording{Text::CheckServiceNotRespondingDetail, "Students cannot open the exam pages.",
            "Học sinh không mở được trang bài thi."},
    Wording{Text::CheckServiceNotRespondingFix,
            "Press \"Restart exam server\". If it happens again, open the log folder and send it "
            "to support.",
            "Hãy bấm \"Khởi động lại máy chủ thi\". Nếu vẫn bị, hãy mở thư mục nhật ký và gửi cho "
            "bộ phận hỗ trợ."},
    Wording{Text::CheckServiceStoppedTitle, "The exam server is not running",
            "Máy chủ thi đang không chạy"},
    Wording{Text::CheckServiceStoppedDetail, "Students cannot open the exam pages until it runs.",
            "Học sinh chưa mở được trang bài thi cho đến khi máy chủ chạy."},
    Wording{Text::CheckServiceStoppedFix, "Press \"Start exam server\".",
            "Hãy bấm \"Chạy máy chủ thi\"."},
    Wording{Text::CheckServiceMissingTitle, "The exam server is not installed",
            "Máy chủ thi chưa được cài"},
    Wording{Text::CheckServiceMissingFix, "Run the Talvir Proctyl installer again.",
            "Hãy chạy lại bộ cài Talvir Proctyl."},
};

}  // namespace

// A plain linear search, a few dozen comparisons at worst. A new id needs its row in the table as
// well as its enumerator, since the compiler does not tell when the row is absent.
QString text(Lang lang, Text id) {
    for (const Wording& w : wordings) {
        if (w.id == id) {
            // Vietnamese is chosen by name and any other value gets English. The bytes must be
            // read as UTF-8, as the Vietnamese strings hold letters outside ASCII.
            return QString::fromUtf8(lang == Lang::Vi ? w.vi : w.en);
        }
    }
    // Reached just for an id without a row; the caller gets an empty string, in which a later
    // arg() finds no placeholder to fill.
    return {};
}
