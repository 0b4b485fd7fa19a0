#include "mpv/open_failure.h"

#include <filesystem>

#include "mpv/engine_target.h"

namespace zuk {

std::optional<OpenFailure> LocalTargetFailure(const std::string& target) {
    if (IsStreamUrl(target)) return std::nullopt;
    std::error_code error;
    const auto status = std::filesystem::status(target, error);
    if (!std::filesystem::exists(status)) return OpenFailure::Missing;
    if (std::filesystem::is_directory(status)) return OpenFailure::Folder;
    if (std::filesystem::is_regular_file(status) && std::filesystem::file_size(target, error) == 0)
        return OpenFailure::Empty;
    return std::nullopt;
}

OpenFailure FailureOf(EngineError error) {
    switch (error) {
        case EngineError::UnknownFormat:
            return OpenFailure::UnknownFormat;
        case EngineError::NothingToPlay:
            return OpenFailure::NothingToPlay;
        default:
            return OpenFailure::Unknown;
    }
}

QString FailureStatus(OpenFailure failure) {
    QString cannot = QStringLiteral("開けません");
    switch (failure) {
        case OpenFailure::Missing:
            return cannot + QStringLiteral(": ファイルがありません");
        case OpenFailure::Folder:
            return cannot + QStringLiteral(": フォルダーです");
        case OpenFailure::Empty:
            return cannot + QStringLiteral(": 空のファイルです");
        case OpenFailure::NoEntries:
            return cannot + QStringLiteral(": 再生する項目がありません");
        case OpenFailure::TooDeep:
            return cannot + QStringLiteral(": プレイリストの入れ子が深すぎます");
        case OpenFailure::UnknownFormat:
            return cannot + QStringLiteral(": 形式が分かりません");
        case OpenFailure::NothingToPlay:
            return cannot + QStringLiteral(": 再生できる音声も映像もありません");
        case OpenFailure::NoEngine:
            return cannot + QStringLiteral(": 再生エンジン (libmpv) を読み込めません");
        default:
            return cannot;
    }
}

}  // namespace zuk
