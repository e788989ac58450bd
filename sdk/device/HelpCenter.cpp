/*
 * Sends a support request to the help desk's FAQ or to a mail draft, depending on whether the help
 * desk is ready and the network reachable. The caller's rows sit in one process-wide list that
 * GetSupport overwrites and MailBody reads, so a body built at any time shows the rows of the
 * latest request. Subject and body are put together anew on each call.
 */
#include "sdk/device/HelpCenter.h"

#include "platform/engine/Application.h"
#include "platform/engine/Network.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/services/HelpDeskClient.h"
#include "sdk/core/base/EntryPoints.h"
#include "sdk/core/config/CorvaneData.h"

namespace Lanmere::Corvane::Tools::Support {
namespace {

std::vector<MailInfo>& ExtraRows() {
    static std::vector<MailInfo> rows;
    return rows;
}

}  // namespace

void HelpCenter::Init() { Core::Internal::EntryPoints::Record<HelpCenter>("Init"); }

const std::vector<MailInfo>& HelpCenter::ExtraContactUsInfo() { return ExtraRows(); }

void HelpCenter::GetSupport(const std::vector<MailInfo>& extraInfo) {
    // Stored before the choice below, so the rows are kept even when the FAQ opens. An empty list
    // clears those of an earlier request.
    ExtraRows() = extraInfo;
    const bool online = Platform::Engine::Network::InternetReachability() != Platform::Engine::NetworkReachability::NotReachable;
    if (Platform::Services::HelpDeskClient::IsReady() && online) {
        Platform::Services::HelpDeskClient::ShowFaq();
        return;
    }
    Platform::Services::HelpDeskClient::ComposeMail(SupportAddress(), MailSubject(), MailBody(""));
}

std::string HelpCenter::SupportAddress() { return DEFAULT_SUPPORT_ADDRESS; }

std::string HelpCenter::MailSubject() {
    const auto* app = Platform::Engine::Application::TryCurrent();
    // Without a running application the subject starts directly with " Support Mail - ".
    const std::string product = app != nullptr ? app->Settings().ProductName : std::string();
    return product + " Support Mail - " + Platform::Services::AnalyticsClient::DeviceUniqueIdentifier();
}

std::string HelpCenter::MailBody(const std::string& additionalBody) {
    std::string body = additionalBody;
    body.append(30, '\n');
    body += AUTOMATIC_NOTE;
    body += '\n';
    for (const MailInfo& row : ExtraRows()) body += row.ToString() + '\n';
    body += '\n';
    const Core::CorvaneData* data = Core::CorvaneData::Instance();
    if (data != nullptr) body += data->PublisherName;
    return body;
}

}  // namespace Lanmere::Corvane::Tools::Support
