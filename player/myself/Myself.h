#pragma once
// The current player as the rest of the game reaches it: the loaded record and, once the
// login has loaded it, the save-when-dirty task (the only writer of the save file), the upload
// task (the only sender of the player data), the stamina tick and the play-ad hook.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/advert/AdvertisementManager.h"
#include "core/base/Singleton.h"
#include "core/startup/IApplicationEvent.h"
#include "platform/loop/Task.h"
#include "platform/loop/TaskRunner.h"
#include "player/data/Player.h"
#include "player/login/PlayerLoader.h"
#include "player/pay/IPaymentSinks.h"
#include "player/pay/PayProductInfo.h"

namespace engine::files {
class WriteTicket;
}  // namespace engine::files

namespace vh {

class IPersistent;

inline constexpr const char* kUseAdTicketWindowName = "UseAdTicketWindow";
inline constexpr const char* kUseAdTicketWindowGroup = "scenespritelist";

class Myself : public Singleton<Myself>, public Player, public IApplicationEvent, public IPaymentSinks {
 public:
  static constexpr double kStaminaTickSeconds = 60.0;
  static constexpr float kFirstUploadDelaySeconds = 5.0f;
  static constexpr float kDefaultUploadIntervalSeconds = 4.0f;
  // A failed write is tried again after 1, 2, 4, ... seconds of real time, at most this long.
  static constexpr double kLongestSaveRetrySeconds = 60.0;
  // Logged by a save asked for outside the save task (pause, upload, log-out) while held.
  static constexpr const char* kSavesHeldLog = "The player data is held until the award is booked.";

  // True only while a game-server login of this run holds; uploads go out only then.
  bool Online = false;

  Myself();
  // The player part, for callers written against the record's owner.
  vh::Player& Player() { return *this; }
  void Awake() override;
  void OnDestroy() override;

  using Player::LoadPlayerData;
  // The login load: the summary of the server copy (none offline) and the settings store. The
  // wait ends once a copy is in use (the record's fix-up has then run).
  std::shared_ptr<engine::WaitObject> LoadPlayerData(const ServerVerData* summary, IPersistent* store);

  // Starts the stamina tick, the save-when-dirty task and the upload task (one set of them,
  // however often it is called), registers for pause and resume and adds the stamina
  // regained while the game was closed.
  void Startup();
  // The save step: writes the save file when the record or the achievement object changed and
  // no hold (HoldSaves) keeps it back.
  void SavePlayerData();
  // Hands the save root's text to the file writer for the player's save file; false when there
  // is no file to write it into. How the write went is taken in on the main thread later.
  [[nodiscard]] bool Save();
  // Waits (a few seconds at most) until the saves handed over are on disk, and takes in how
  // they went.
  void FlushSaves();
  // Adds the stamina regained since it was last really added.
  void UpdateOutlineStamina();
  // The play-ad hook: whether the advert plays, or a ticket stands in for it.
  AdvertisementManager::WaitPlayAd OnAdPlay();
  // Leaves the account at log-out: its record saved to its own file, the tasks stopped, the
  // data dropped, the game-server session ended.
  void Logout();

  // The store's payment sinks. A delivery that arrives while no record is in play (before the
  // login's load, during it, after a log-out) is held and booked once one is.
  void OnPaySuccess(const std::string& productId) override;
  void OnPayFail(std::int64_t originalErrorCode) override;
  void OnCancelSubscribe(const std::vector<std::string>& productIds) override;
  // The store's product of a game product id; none before the store reported its products.
  const PayProductInfo* GetProductItem(const std::string& productId) const;
  std::size_t HeldDeliveryCount() const { return mHeldDeliveries.size(); }

  void ApplicationPause() override;
  void ApplicationResume() override;

  bool NeedUploadData() const { return mNeedUploadData; }
  // Saves handed to the file writer whose outcome has not been taken in yet.
  std::size_t SavesUnderWay() const { return mQueuedSaves.size(); }
  bool TasksRunning() const { return mSaveTask.IsRunning(); }

 protected:
  void LeaveAccount() override;

 private:
  engine::Task UpdateStamina();
  engine::Task SaveDirty();
  engine::Task UploadData();
  void StopTasks();
  void OnLoaded(IPersistent* store, const PlayerLoader::Outcome& outcome);
  // The save step; `waitAfterFailure` holds it back while a failed write waits for its retry.
  void SaveStep(bool waitAfterFailure);
  // The marks a save took, given back when its write fails.
  struct SaveMarks {
    bool record = false;
    bool achievements = false;
  };
  struct QueuedSave {
    std::shared_ptr<const engine::files::WriteTicket> ticket;
    SaveMarks marks;
  };
  // Takes in the finished saves, oldest first.
  void TakeSaveOutcomes();
  void SaveFailed(SaveMarks taken);
  bool UploadDue();
  static float UploadInterval();
  bool BooksDeliveries() const { return !mLoading && PlayerData(); }
  engine::Task BookHeldDeliveries();
  void CancelSubscriptions(const std::vector<std::string>& productIds);

  PlayerLoader mLoader;
  bool mNeedUploadData = false;
  bool mUploadBlocked = false;
  // The store whose legacy keys go once the converted record is in the save file.
  IPersistent* mLegacyStore = nullptr;
  int mSaveFailures = 0;
  double mNextSaveAttempt = 0.0;
  std::deque<QueuedSave> mQueuedSaves;
  engine::TaskHandle mStaminaTask;
  engine::TaskHandle mSaveTask;
  engine::TaskHandle mUploadTask;
  // From the start of a login's load to Startup the record may still be replaced.
  bool mLoading = false;
  std::vector<std::string> mHeldDeliveries;
  // The latest restore list that arrived while deliveries were held; applied after them.
  std::optional<std::vector<std::string>> mHeldRestoreList;
};

}  // namespace vh
