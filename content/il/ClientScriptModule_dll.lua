-- The hot-update script module of the demo: a hint window whose logic lives here, and a badge
-- that blinks on any object carrying a ScriptBind. Loaded once at start-up from bundle "il".

-- A hint window (template: ScriptBindWindow with ClassName "DemoHintWindow").
-- Window parameters: [1] the hint text, [2] seconds before it closes itself (optional).
local HintWindow = Class("DemoHintWindow", nil, {"window", "text", "lifetime", shown = 0})

function HintWindow:ctor(window, text, lifetime)
  self.window = window
  self.text = text or ""
  self.lifetime = lifetime or 0
end

function HintWindow:OnAppearance()
  self.shown = self.shown + 1
  Debug.Log("hint shown: " .. self.text)
  -- The badge is a script piece made from the window's own bundle group.
  local host = self.window:GetComponent("ScriptBindWindow")
  if host and self.shown == 1 then
    host:CreateScriptUI("HintBadge", self.window, self.text)
  end
  if self.lifetime > 0 and self.shown == 1 then
    engine.StartCoroutine(self.window, function(window, seconds)
      coroutine.yield(Wait.Seconds(seconds))
      engine.Destroy(window)
    end, self.window, self.lifetime)
  end
end

function HintWindow:OnDisappearance() end

function HintWindow:OnClosed()
  Debug.Log("hint closed: " .. self.text)
end

-- A badge whose first child blinks (template: an object with ScriptBind, ClassName "DemoBadge",
-- NeedUpdate on). Constructor: its own object, then the parameters its window passed to
-- CreateScriptUI.
local Badge = Class("DemoBadge", nil, {"owner", "label", elapsed = 0, blinks = 0})

function Badge:ctor(owner, label)
  self.owner = owner
  self.label = label or ""
end

function Badge:Update()
  self.elapsed = self.elapsed + Time.deltaTime()
  if self.elapsed >= 0.5 then
    self.elapsed = self.elapsed - 0.5
    self.blinks = self.blinks + 1
    local glow = self.owner:GetChild(1)
    if glow then glow:SetActive(not glow:activeSelf()) end
  end
end

function Badge:OnDestroy() end

-- Static helpers other code may call through CallStaticFunction.
local Demo = Class("Demo")
function Demo.Version() return "demo-1" end
