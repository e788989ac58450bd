/*
 * Keeps a readiness flag, a count of FAQ openings and the composed mail links in one state under a
 * mutex, and writes each FAQ opening and each composed mail to the record. The state's lock is
 * released before a line is written. Uninstall returns the state to its starting values and then
 * reopens the record without a folder.
 */
#include "platform/services/HelpDeskClient.h"

#include <mutex>

#include "platform/engine/WebRequest.h"

namespace Platform::Services {
namespace {

struct HelpDeskState {
    std::mutex mutex;
    bool ready = false;
    int faqOpenings = 0;
    std::vector<std::string> links;
};

HelpDeskState& TheHelpDeskState() {
    static HelpDeskState state;
    return state;
}

}  // namespace

ServiceRecord& HelpDeskClient::Record() {
    static ServiceRecord record("helpdesk.jsonl");
    return record;
}

void HelpDeskClient::Install(const std::filesystem::path& dataFolder) { Record().Open(dataFolder); }

void HelpDeskClient::Uninstall() {
    {
        std::lock_guard lock(TheHelpDeskState().mutex);
        TheHelpDeskState().ready = false;
        TheHelpDeskState().faqOpenings = 0;
        TheHelpDeskState().links.clear();
    }
    Record().Open(std::nullopt);
}

bool HelpDeskClient::IsReady() {
    std::lock_guard lock(TheHelpDeskState().mutex);
    return TheHelpDeskState().ready;
}

void HelpDeskClient::ShowFaq() {
    {
        std::lock_guard lock(TheHelpDeskState().mutex);
        ++TheHelpDeskState().faqOpenings;
    }
    Record().Write(JsonLine("show_faq"));
}

// A subject of "Hi & bye" travels as Hi%20%26%20bye, so its ampersand cannot start a new field;
// only the literal parts here add separators.
std::string HelpDeskClient::MailLink(std::string_view address, std::string_view subject, std::string_view body) {
    using Engine::WebRequest;
    return "mailto:" + WebRequest::EscapeUrl(address) + "?subject=" + WebRequest::EscapeUrl(subject) + "&body=" + WebRequest::EscapeUrl(body);
}

void HelpDeskClient::ComposeMail(std::string_view address, std::string_view subject, std::string_view body) {
    // Built once, so the list and the record hold the same text.
    const std::string link = MailLink(address, subject, body);
    {
        std::lock_guard lock(TheHelpDeskState().mutex);
        TheHelpDeskState().links.push_back(link);
    }
    Record().Write(JsonLine("compose_mail").Text("link", link));
}

void HelpDeskClient::SetReady(bool ready) {
    std::lock_guard lock(TheHelpDeskState().mutex);
    TheHelpDeskState().ready = ready;
}

// The copy is made under the lock, so later mails do not change the caller's list.
std::vector<std::string> HelpDeskClient::ComposedLinks() {
    std::lock_guard lock(TheHelpDeskState().mutex);
    return TheHelpDeskState().links;
}

int HelpDeskClient::FaqOpenings() {
    std::lock_guard lock(TheHelpDeskState().mutex);
    return TheHelpDeskState().faqOpenings;
}

}  // namespace Platform::Services
