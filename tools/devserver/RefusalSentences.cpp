/*
 * Picks the player's sentence for a refusal, first by kind and, for a rule, by the English reason
 * as well. The reason is compared with a fixed table from top to bottom, and the first entry that
 * begins it wins, so handlers may append details to a reason without losing its sentence. Nothing
 * is stored between calls. Rewording the start of a reason in a handler silently moves it to the
 * general sentence.
 */
#include "RefusalSentences.h"

#include <utility>

namespace devserver {
namespace {

/// The reasons a player can meet through the client, by the start of the reason, each with
/// the sentence shown; the client checks the rest before it asks.
constexpr std::pair<std::string_view, std::string_view> kRuleSentences[] = {
    {"the guild name is taken", "이미 사용 중인 길드 이름입니다."},
    {"the guild name must have 2 to 8 characters", "길드 이름은 2글자 이상 8글자 이하로 입력해 주세요."},
    {"the guild is full", "길드 인원이 가득 찼습니다."},
    {"the guild takes no members", "가입 신청을 받지 않는 길드입니다."},
    {"the guild still has members", "길드원이 남아 있어 길드를 해체할 수 없습니다."},
    {"a guild of another kingdom", "다른 왕국의 길드에는 가입할 수 없습니다."},
    {"already a member of a guild", "이미 길드에 가입되어 있습니다."},
    {"not a member of a guild", "가입한 길드가 없습니다."},
    {"not the guild of the player", "가입한 길드가 아닙니다."},
    {"no such guild", "길드를 찾을 수 없습니다."},
    {"no such member", "길드원을 찾을 수 없습니다."},
    {"no such join request", "가입 신청을 찾을 수 없습니다."},
    {"no join request for this guild", "이 길드에 보낸 가입 신청이 없습니다."},
    {"no such grade", "없는 길드 등급입니다."},
    {"no permission", "권한이 없습니다."},
    {"the new grade is not below yours", "자신보다 낮은 등급만 줄 수 있습니다."},
    {"the member's grade is not below yours", "자신보다 낮은 등급의 길드원만 관리할 수 있습니다."},
    {"the master cannot leave", "길드 마스터는 길드를 탈퇴할 수 없습니다."},
    {"only the master disbands", "길드 마스터만 길드를 해체할 수 있습니다."},
    {"the hero level is too low", "영웅 레벨이 부족합니다."},
    {"the attendance reward was claimed", "오늘의 출석 보상을 이미 받았습니다."},
    {"a chat message has at least 2 characters", "채팅은 2글자 이상 입력해 주세요."},
    {"today's attendance reward was taken", "오늘의 출석 보상을 이미 받았습니다."},
    {"not enough clears", "보상을 받기 위한 클리어 횟수가 부족합니다."},
    {"not enough", "재화가 부족합니다."},
    {"the balance of", "재화가 부족합니다."},
    {"no ticket", "입장권이 부족합니다."},
    {"no free dungeon entry is left", "무료 입장 횟수를 모두 사용했습니다."},
    {"no free entry is left", "무료 입장 횟수를 모두 사용했습니다."},
    {"the item is at its maximum level", "이미 최대 레벨입니다."},
    {"the free refresh is not ready", "아직 무료로 새로고침할 수 없습니다."},
    {"the free draw is not ready", "아직 무료로 뽑을 수 없습니다."},
    {"the guild shop cannot be refreshed yet", "아직 길드 상점을 새로고침할 수 없습니다."},
    {"the expedition has not ended", "탐험이 아직 끝나지 않았습니다."},
    {"the expedition has ended already", "이미 끝난 탐험입니다."},
    {"no season reward is waiting", "받을 시즌 보상이 없습니다."},
    {"no such player", "플레이어를 찾을 수 없습니다."},
};

} // namespace

// The result views a string literal, so it outlives the call and the reason passed in.
std::string_view RefusalSentence(RefusalKind kind, std::string_view reason) {
    switch (kind) {
    case RefusalKind::Violation:
        return "잘못된 요청입니다. 게임을 다시 시작해 주세요.";
    case RefusalKind::UnknownPath:
        return "지원하지 않는 요청입니다.";
    case RefusalKind::ServerFailure:
        return "서버에서 요청을 처리하지 못했습니다. 잠시 후 다시 시도해 주세요.";
    // Rule alone goes on to the table; the other kinds return above and ignore the reason.
    case RefusalKind::Rule:
        break;
    }
    // Order matters where one start begins another: "not enough clears" stands before "not
    // enough", or missing clears would be reported as missing currency.
    for (const auto& [start, sentence] : kRuleSentences)
        if (reason.starts_with(start)) return sentence;
    // Reached by an empty reason or one without an entry, such as "the vehicle is not owned".
    return "요청을 처리할 수 없습니다.";
}

} // namespace devserver
