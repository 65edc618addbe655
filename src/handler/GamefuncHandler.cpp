/*
 * Puts each menu list from the server into its own list in the shared function model, replacing
 * the source there; only the help menu gets an entry of the client's own.
 */
#include "handler/GamefuncHandler.h"

#include "model/ids/GameFuncType.h"
#include "model/player/GameFuncModelLocator.h"
#include "model/records/FuncRecords.h"

namespace brisko {

void GamefuncHandler::GC_MAIN_MENU_FUNC(const List<GameFuncInfo>& entries) {
    GameFuncModelLocator::getInstance().mainFuncList->setSource(entries);
}

void GamefuncHandler::GC_HELP_MENU_FUNC(List<GameFuncInfo> entries) {
    // Added before the list is handed over and after the server's entries, so an empty reply still
    // gives a menu of one.
    entries.push_back(share(GameFuncInfo{.funID = GameFuncType::NOTICE, .funcName = "公告"}));
    GameFuncModelLocator::getInstance().helpFuncList->setSource(entries);
}

void GamefuncHandler::GC_PUSH_MENU_FUNC(const List<GameFuncInfo>& entries) {
    GameFuncModelLocator::getInstance().pushFuncList->setSource(entries);
}

void GamefuncHandler::GC_SIGN_MENU_FUNC(const List<GameFuncInfo>& entries) {
    GameFuncModelLocator::getInstance().signFuncList->setSource(entries);
}

} // namespace brisko
