/*
 * Turns a share into a PNG on disk, or into a bare toast when there is no picture. ShareMedia
 * settles the folder, encodes the image, asks NextFile for a free name and reports success only
 * after the stream has closed without error.
 */
#include "engine/platform/DesktopShare.h"

#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/net/ImageCodec.h"
#include "engine/platform/Platform.h"

#include <fstream>
#include <system_error>

namespace engine::platform {

std::filesystem::path DesktopShare::NextFile() {
    // One file a share: the moment, and a counter when two land in the same second.
    const std::string stamp = DateTime::Now().ToString("yyyyMMdd-HHmmss");
    std::filesystem::path file = folder_ / ("screenshot-" + stamp + ".png");
    // The stamp stays fixed while the number grows: a second picture in the same second ends in
    // "-2", a third in "-3".
    for (int n = 2; std::filesystem::exists(file); ++n)
        file = folder_ / ("screenshot-" + stamp + "-" + std::to_string(n) + ".png");
    return file;
}

bool DesktopShare::ShareMedia(const ShareContent& content) {
    auto dialogs = Platform::dialogs();
    if (!content.image || content.image->Empty()) {
        Log::Info("Share: \"" + content.text + "\"");
        dialogs->ShowToast(content.text, ToastLength::Short);
        return true;
    }
    if (folder_.empty()) folder_ = Application::persistentDataPath() / kFolderName;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const std::vector<std::uint8_t> png = ImageCodec::EncodePng(*content.image);
    const std::filesystem::path file = NextFile();
    bool written = false;
    if (!ec && !png.empty()) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // Closing flushes the buffered bytes, so a full disk shows in the stream state read next.
        out.close();
        written = static_cast<bool>(out);
    }
    if (!written) {
        // Drops a partly written file; passing ec keeps a failed removal from throwing.
        std::filesystem::remove(file, ec);
        Log::Warning("Share: could not write the picture into " + folder_.string());
        dialogs->ShowToast("Could not save the picture", ToastLength::Long);
        return false;
    }
    lastFile_ = file;
    Log::Info("Share: \"" + content.text + "\" saved as " + file.string());
    dialogs->ShowToast("Picture saved: " + file.string(), ToastLength::Long);
    return true;
}

} // namespace engine::platform
