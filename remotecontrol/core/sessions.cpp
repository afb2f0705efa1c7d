// Operations on sessions.
#include "remotecontrol/core/road.h"

namespace {

constexpr int kNoPort = -1;

} // namespace

int KCRPCCore::LoadSession(const std::string& file, const std::string& sourceAddress)
{
    return Admitted([&] {
        if (!sourceAddress.empty())
            return LoadSessionFromIPAddress(file, sourceAddress);

        // Until it reports the session as loaded, the rack host may have questions for the user.
        m_state.SetAttention(true);
        m_attention.Open();
        return Send(std::make_shared<KCRemoteRequest>(Action::LoadSession),
                    {"KCRPCCore::LoadSession", "LoadSession"}, I_KCRPCHandler::LoadSessionEx, file, true,
                    true, "", true);
    });
}

int KCRPCCore::LoadSession(const std::string& file, bool force)
{
    return Command(Action::LoadSession, {"KCRPCCore::LoadSession", "LoadSession"},
                   I_KCRPCHandler::LoadSessionEx, file, true, true, "", force);
}

int KCRPCCore::LoadSessionFromIPAddress(const std::string& file, const std::string& sourceAddress)
{
    if (file.empty())
        return RPX_BAD_ARGUMENT;
    return Send(std::make_shared<KCLoadSessionFromIPAddressRequest>(sourceAddress),
                {"KCRPCCore::LoadSessionFromIPAddress", "LoadSession"}, I_KCRPCHandler::LoadSession, file,
                true, sourceAddress);
}

int KCRPCCore::SaveSession(const std::string& file)
{
    return Admitted([&] { return RealSaveSession(file, true, 0, "", kNoPort); });
}

int KCRPCCore::RealSaveSession(const std::string& file, bool saveFlag, unsigned transferFlags,
                               const std::string& peer, int port)
{
    return Send(std::make_shared<KCSaveSessionRequest>(peer, file, transferFlags),
                {"KCRPCCore::RealSaveSession", "SaveSession"}, I_KCRPCHandler::SaveSession, file, saveFlag,
                peer, transferFlags, port);
}

int KCRPCCore::NewSession(const std::string& templateName)
{
    return Command(Action::NewSession, {"KCRPCCore::NewSession", "NewSession"}, I_KCRPCHandler::NewSession,
                   templateName);
}

int KCRPCCore::DeleteSession(const std::string& name)
{
    return Command(Action::DeleteSession, {"KCRPCCore::DeleteSession", "DeleteSession"},
                   I_KCRPCHandler::DeleteSession, name);
}

int KCRPCCore::RenameSession(const std::string& sourceName, const std::string& targetName)
{
    return Command(Action::RenameSession, {"KCRPCCore::RenameSession", "RenameSession"},
                   I_KCRPCHandler::RenameSession, sourceName, targetName);
}

int KCRPCCore::RecoverLastKnownGoodState()
{
    return Command(Action::RecoverLastKnownGoodState,
                   {"KCRPCCore::RecoverLastKnownGoodState", "RecoverLastKnownGoodState"},
                   I_KCRPCHandler::RecoverLastKnownGoodState);
}

int KCRPCCore::GetSessionDirectoryPath(char* path)
{
    return Query<KCGetSessionDirectoryPathRequest>(
        {"KCRPCCore::GetSessionDirectoryPath", "GetSessionDirectoryPath"}, IntoText(path, RPX_PATH_SIZE),
        I_KCRPCHandler::GetSessionDirectoryPath);
}

int KCRPCCore::GetSessionDirtyState(RPX_BOOL* dirty)
{
    return Query<KCGetSessionDirtyStateRequest>({"KCRPCCore::GetSessionDirtyState", "GetSessionDirtyState"},
                                                Into(dirty), I_KCRPCHandler::GetSessionDirtyState);
}

int KCRPCCore::GetListOfSessionTemplates(RPX_SESSION_TEMPLATES* templates)
{
    const auto take = [&](const auto& answer) { FillSessionTemplates(answer, templates); };
    return Query<KCGetListOfSessionTemplatesRequest>(
        {"KCRPCCore::GetListOfSessionTemplates", "GetListOfSessionTemplates"}, take,
        I_KCRPCHandler::GetListOfSessionTemplates);
}
