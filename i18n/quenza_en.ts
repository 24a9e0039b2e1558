<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
    <context>
        <name>AuthError</name>
        <message>
            <source>登录服务返回错误 (HTTP %1)。</source>
            <translation>The sign-in service returned an error (HTTP %1).</translation>
        </message>
        <message>
            <source>网络错误：%1</source>
            <translation>Network error: %1</translation>
        </message>
        <message>
            <source>登录服务响应异常，请重试。</source>
            <translation>The sign-in service sent an unexpected response. Please try again.</translation>
        </message>
    </context>
    <context>
        <name>AuthFlowError</name>
        <message>
            <source>已取消登录。</source>
            <translation>Sign-in was cancelled.</translation>
        </message>
        <message>
            <source>无法打开登录页面。</source>
            <translation>Could not open the sign-in page.</translation>
        </message>
        <message>
            <source>登录未能保存：系统钥匙串没有响应，请稍后重试。</source>
            <translation>The sign-in could not be saved: the system keychain is not responding. Please try again later.</translation>
        </message>
    </context>
    <context>
        <name>FeedbackService</name>
        <message>
            <source>翻译错误</source>
            <comment>feedback reason: mistranslation</comment>
            <translation>Mistranslation</translation>
        </message>
        <message>
            <source>漏译</source>
            <comment>feedback reason: omission</comment>
            <translation>Omission</translation>
        </message>
        <message>
            <source>数字错误</source>
            <comment>feedback reason: number error</comment>
            <translation>Wrong number</translation>
        </message>
        <message>
            <source>语气不对</source>
            <comment>feedback reason: wrong tone</comment>
            <translation>Wrong tone</translation>
        </message>
        <message>
            <source>无法替换/插入译文</source>
            <comment>feedback reason: cannot replace or insert</comment>
            <translation>Cannot replace or insert the translation</translation>
        </message>
        <message>
            <source>其他</source>
            <comment>feedback reason: other</comment>
            <translation>Other</translation>
        </message>
    </context>
    <context>
        <name>Language</name>
        <message>
            <source>中文</source>
            <comment>language name: Chinese</comment>
            <translation>Chinese</translation>
        </message>
        <message>
            <source>日本語</source>
            <comment>language name: Japanese</comment>
            <translation>Japanese</translation>
        </message>
        <message>
            <source>English</source>
            <comment>language name: English</comment>
            <translation>English</translation>
        </message>
        <message>
            <source>韩语</source>
            <comment>language name: Korean</comment>
            <translation>Korean</translation>
        </message>
        <message>
            <source>繁体中文</source>
            <comment>language name: Traditional Chinese</comment>
            <translation>Traditional Chinese</translation>
        </message>
        <message>
            <source>粤语</source>
            <comment>language name: Cantonese</comment>
            <translation>Cantonese</translation>
        </message>
        <message>
            <source>自动</source>
            <comment>auto-detect source language</comment>
            <translation>Auto</translation>
        </message>
        <message>
            <source>罗马字</source>
            <comment>target: romaji transcription</comment>
            <translation>Romaji</translation>
        </message>
        <message>
            <source>平假名</source>
            <comment>reading: hiragana transcription</comment>
            <translation>Hiragana</translation>
        </message>
    </context>
    <context>
        <name>NetworkCall</name>
        <message>
            <source>响应过大</source>
            <comment>error: response too large</comment>
            <translation>Response too large</translation>
        </message>
    </context>
    <context>
        <name>NetworkErrorText</name>
        <message>
            <source>找不到服务器。</source>
            <comment>error: host not found</comment>
            <translation>The server could not be found.</translation>
        </message>
        <message>
            <source>服务器拒绝了连接。</source>
            <comment>error: connection refused</comment>
            <translation>The server refused the connection.</translation>
        </message>
        <message>
            <source>连接超时。</source>
            <comment>error: timed out</comment>
            <translation>The connection timed out.</translation>
        </message>
        <message>
            <source>无法建立安全连接。</source>
            <comment>error: TLS handshake or certificate failed</comment>
            <translation>A secure connection could not be established.</translation>
        </message>
        <message>
            <source>连接意外中断。</source>
            <comment>error: the server closed the connection</comment>
            <translation>The connection was closed unexpectedly.</translation>
        </message>
    </context>
    <context>
        <name>TranslationError</name>
        <message>
            <source>无效响应</source>
            <comment>error: invalid response</comment>
            <translation>Invalid response</translation>
        </message>
        <message>
            <source>服务返回错误 (HTTP %1)。</source>
            <comment>error: http status</comment>
            <translation>The service returned an error (HTTP %1).</translation>
        </message>
        <message>
            <source>网络错误：%1</source>
            <comment>error: network</comment>
            <translation>Network error: %1</translation>
        </message>
        <message>
            <source>未收到译文，请重试。</source>
            <comment>error: empty response</comment>
            <translation>No translation was received. Please try again.</translation>
        </message>
        <message>
            <source>请求超时（模型可能正在加载，请重试）。</source>
            <comment>error: timeout</comment>
            <translation>The request timed out (the model may still be loading; please try again).</translation>
        </message>
        <message>
            <source>无法连接翻译服务，请检查网络或服务地址。</source>
            <comment>error: cannot connect</comment>
            <translation>Cannot connect to the translation service. Check your network or the service address.</translation>
        </message>
        <message>
            <source>服务返回错误：%1</source>
            <comment>error: service</comment>
            <translation>The service returned an error: %1</translation>
        </message>
        <message>
            <source>服务返回错误 (HTTP %1)：%2</source>
            <comment>error: http status, then the service's own message</comment>
            <translation>The service returned an error (HTTP %1): %2</translation>
        </message>
        <message>
            <source>连接中断，译文不完整，请重试。</source>
            <comment>error: the reply broke off mid-way</comment>
            <translation>The connection broke off and the translation is incomplete. Please try again.</translation>
        </message>
    </context>
    <context>
        <name>quenza::AccountSettingsTab</name>
        <message>
            <source>账户</source>
            <translation>Account</translation>
        </message>
        <message>
            <source>已登录</source>
            <translation>Signed in as</translation>
        </message>
        <message>
            <source>登出</source>
            <translation>Sign Out</translation>
        </message>
        <message>
            <source>登录</source>
            <translation>Sign In</translation>
        </message>
        <message>
            <source>登录后即可使用 Quenza 云端翻译，用量与订阅随账户保存。</source>
            <translation>Sign in to use Quenza Cloud translation. Your usage and subscription are kept with your account.</translation>
        </message>
    </context>
    <context>
        <name>quenza::DoubleShiftHint</name>
        <message>
            <source>Shift</source>
            <translation>Shift</translation>
        </message>
    </context>
    <context>
        <name>quenza::FeedbackForm</name>
        <message>
            <source>提交失败，请稍后再试</source>
            <translation>Sending failed, please try again later</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>提交</source>
            <translation>Submit</translation>
        </message>
        <message>
            <source>完成</source>
            <translation>Done</translation>
        </message>
        <message>
            <source>反馈译文问题</source>
            <translation>Report a translation problem</translation>
        </message>
        <message>
            <source>问题类型</source>
            <translation>Problem type</translation>
        </message>
        <message>
            <source>补充说明（可选）</source>
            <translation>Details (optional)</translation>
        </message>
        <message>
            <source>反馈经审核有效后，双倍返还本次消耗的额度。</source>
            <translation>Once the report is confirmed, twice the quota this translation used is refunded.</translation>
        </message>
        <message>
            <source>已提交，感谢反馈</source>
            <translation>Sent, thank you for the report</translation>
        </message>
        <message>
            <source>审核有效后将双倍返还本次消耗的额度。</source>
            <translation>Once confirmed, twice the quota used will be refunded.</translation>
        </message>
    </context>
    <context>
        <name>quenza::GeneralSettingsTab</name>
        <message>
            <source>外观</source>
            <translation>Appearance</translation>
        </message>
        <message>
            <source>跟随系统</source>
            <translation>System</translation>
        </message>
        <message>
            <source>中文</source>
            <translation>Chinese</translation>
        </message>
        <message>
            <source>繁体中文</source>
            <translation>Traditional Chinese</translation>
        </message>
        <message>
            <source>日本語</source>
            <translation>Japanese</translation>
        </message>
        <message>
            <source>English</source>
            <translation>English</translation>
        </message>
        <message>
            <source>App 语言</source>
            <translation>App Language</translation>
        </message>
        <message>
            <source>更改语言后需重启生效</source>
            <translation>Restart to apply the new language</translation>
        </message>
        <message>
            <source>立即重启</source>
            <translation>Restart Now</translation>
        </message>
        <message>
            <source>浅色</source>
            <translation>Light</translation>
        </message>
        <message>
            <source>深色</source>
            <translation>Dark</translation>
        </message>
        <message>
            <source>主题</source>
            <translation>Theme</translation>
        </message>
        <message>
            <source>快捷键</source>
            <translation>Shortcut</translation>
        </message>
        <message>
            <source>%1 ms</source>
            <translation>%1 ms</translation>
        </message>
        <message>
            <source>双击 Shift 间隔</source>
            <translation>Double-Shift interval</translation>
        </message>
        <message>
            <source>行为</source>
            <translation>Behavior</translation>
        </message>
        <message>
            <source>失去焦点时关闭面板</source>
            <translation>Close the panel when it loses focus</translation>
        </message>
        <message>
            <source>翻译完成后自动复制</source>
            <translation>Copy automatically when translation finishes</translation>
        </message>
        <message>
            <source>保存翻译历史（仅本地）</source>
            <translation>Save translation history (on this computer only)</translation>
        </message>
        <message>
            <source>开机自动启动</source>
            <translation>Start at login</translation>
        </message>
        <message>
            <source>朗读</source>
            <translation>Read Aloud</translation>
        </message>
        <message>
            <source>翻译完成后自动朗读</source>
            <translation>Read aloud when translation finishes</translation>
        </message>
        <message>
            <source>语速</source>
            <translation>Speed</translation>
        </message>
        <message>
            <source>试听</source>
            <translation>Preview</translation>
        </message>
        <message>
            <source>日语语音</source>
            <translation>Japanese voice</translation>
        </message>
        <message>
            <source>自动（最佳）</source>
            <translation>Automatic (best)</translation>
        </message>
        <message>
            <source>更好的音质可在「软件包管理器 → speech-dispatcher 语音」安装更多日语语音。</source>
            <translation>For better quality, install more Japanese voices in "Package manager → speech-dispatcher voices".</translation>
        </message>
        <message>
            <source>正在加载语音…</source>
            <translation>Loading voices…</translation>
        </message>
    </context>
    <context>
        <name>quenza::GlossarySettingsSection</name>
        <message>
            <source>术语表</source>
            <translation>Glossary</translation>
        </message>
        <message>
            <source>翻译时源文出现的术语会按此表固定译法（中↔日 双向）。</source>
            <translation>Terms found in the source text are translated as listed here (Chinese ↔ Japanese, both ways).</translation>
        </message>
        <message>
            <source>添加术语</source>
            <translation>Add Term</translation>
        </message>
        <message>
            <source>中文</source>
            <translation>Chinese</translation>
        </message>
        <message>
            <source>日本語</source>
            <translation>Japanese</translation>
        </message>
        <message>
            <source>删除</source>
            <translation>Delete</translation>
        </message>
    </context>
    <context>
        <name>quenza::HistoryRowDelegate</name>
        <message>
            <source>%1 → %2</source>
            <extracomment>source and target language of a history entry</extracomment>
            <translation>%1 → %2</translation>
        </message>
        <message>
            <source>复制译文</source>
            <extracomment>help text of a history row's copy button</extracomment>
            <translation>Copy Translation</translation>
        </message>
    </context>
    <context>
        <name>quenza::HistoryView</name>
        <message>
            <source>搜索原文或译文</source>
            <extracomment>placeholder of the history search field</extracomment>
            <translation>Search source or translation</translation>
        </message>
        <message>
            <source>清空</source>
            <extracomment>clears the whole history</extracomment>
            <translation>Clear</translation>
        </message>
        <message>
            <source>暂无翻译历史</source>
            <extracomment>empty history title</extracomment>
            <translation>No Translation History</translation>
        </message>
        <message>
            <source>翻译会自动记录在本地。可在设置里关闭或清空。</source>
            <extracomment>empty history description</extracomment>
            <translation>Translations are saved on this computer automatically. You can turn this off or clear them in Settings.</translation>
        </message>
        <message>
            <source>复制译文</source>
            <extracomment>context menu of a history row</extracomment>
            <translation>Copy Translation</translation>
        </message>
        <message>
            <source>复制原文</source>
            <extracomment>context menu of a history row</extracomment>
            <translation>Copy Source</translation>
        </message>
        <message>
            <source>删除</source>
            <extracomment>context menu of a history row</extracomment>
            <translation>Delete</translation>
        </message>
        <message>
            <source>没有“%1”的结果</source>
            <extracomment>title of the history's no-results state; %1 is the search text</extracomment>
            <translation>No Results for "%1"</translation>
        </message>
        <message>
            <source>请检查拼写或尝试新的搜索。</source>
            <extracomment>description of the history's no-results state</extracomment>
            <translation>Check the spelling or try a new search.</translation>
        </message>
    </context>
    <context>
        <name>quenza::HistoryWindowController</name>
        <message>
            <source>翻译历史</source>
            <extracomment>translation history window title</extracomment>
            <translation>Translation History</translation>
        </message>
    </context>
    <context>
        <name>quenza::LoginView</name>
        <message>
            <source>登录 Quenza</source>
            <translation>Sign in to Quenza</translation>
        </message>
        <message>
            <source>登录后即可使用 Quenza 云端翻译。</source>
            <translation>Sign in to use Quenza Cloud translation.</translation>
        </message>
        <message>
            <source>关闭面板</source>
            <translation>Close</translation>
        </message>
    </context>
    <context>
        <name>quenza::LoginWindow</name>
        <message>
            <source>登录 Quenza</source>
            <translation>Sign in to Quenza</translation>
        </message>
    </context>
    <context>
        <name>quenza::MicButton</name>
        <message>
            <source>语音输入</source>
            <translation>Dictation</translation>
        </message>
        <message>
            <source>停止语音输入</source>
            <translation>Stop dictation</translation>
        </message>
        <message>
            <source>语音输入（说话转文字）</source>
            <translation>Dictation (speech to text)</translation>
        </message>
    </context>
    <context>
        <name>quenza::OnboardingView</name>
        <message>
            <source>跳过</source>
            <extracomment>onboarding close button: skips the rest of the introduction</extracomment>
            <translation>Skip</translation>
        </message>
        <message>
            <source>欢迎使用 Quenza</source>
            <translation>Welcome to Quenza</translation>
        </message>
        <message>
            <source>选中任意文字，**双击 Shift**，立即翻译。读懂、写出、回填，一气呵成。</source>
            <translation>Select any text and **press Shift twice** to translate it at once. Read, write and put it back in one go.</translation>
        </message>
        <message>
            <source>开始</source>
            <translation>Get Started</translation>
        </message>
        <message>
            <source>现在就试试：双击 Shift 即可继续</source>
            <translation>Try it now: press Shift twice to continue</translation>
        </message>
        <message>
            <source>登录</source>
            <translation>Sign In</translation>
        </message>
        <message>
            <source>你的用量与订阅随账户保存。</source>
            <translation>Your usage and subscription are kept with your account.</translation>
        </message>
        <message>
            <source>继续</source>
            <translation>Continue</translation>
        </message>
        <message>
            <source>开启辅助功能</source>
            <translation>Turn On Accessibility</translation>
        </message>
        <message>
            <source>Quenza 需要它来读取选中的文字、模拟粘贴回填。</source>
            <translation>Quenza needs it to read the selected text and paste translations back.</translation>
        </message>
        <message>
            <source>已授权</source>
            <translation>Allowed</translation>
        </message>
        <message>
            <source>打开系统设置授权…</source>
            <translation>Open Settings to Allow…</translation>
        </message>
        <message>
            <source>授权后会自动继续</source>
            <translation>Continues by itself once allowed</translation>
        </message>
        <message>
            <source>稍后再说</source>
            <translation>Not Now</translation>
        </message>
        <message>
            <source>准备就绪 🎉</source>
            <translation>You're All Set 🎉</translation>
        </message>
        <message>
            <source>双击 Shift</source>
            <translation>Shift twice</translation>
        </message>
        <message>
            <source>在选中文字 / 任意输入框唤起</source>
            <translation>On selected text / in any input field</translation>
        </message>
        <message>
            <source>⌃⌥Q</source>
            <extracomment>the global shortcut Control-Alt-Q, written with the key symbols</extracomment>
            <translation>⌃⌥Q</translation>
        </message>
        <message>
            <source>助记快捷键，效果相同</source>
            <translation>An easy-to-remember shortcut that does the same</translation>
        </message>
        <message>
            <source>菜单栏的「Q」里还有截图翻译与设置。</source>
            <translation>The "Q" menu in the panel also has screenshot translation and settings.</translation>
        </message>
        <message>
            <source>完成</source>
            <translation>Done</translation>
        </message>
    </context>
    <context>
        <name>quenza::PanelErrorState</name>
        <message>
            <source>重试</source>
            <translation>Retry</translation>
        </message>
    </context>
    <context>
        <name>quenza::PanelFooter</name>
        <message>
            <source>朗读</source>
            <translation>Read aloud</translation>
        </message>
        <message>
            <source>复制译文</source>
            <translation>Copy translation</translation>
        </message>
        <message>
            <source>更多说法</source>
            <translation>More phrasings</translation>
        </message>
        <message>
            <source>反馈译文问题</source>
            <translation>Report a translation problem</translation>
        </message>
        <message>
            <source>回复</source>
            <translation>Reply</translation>
        </message>
        <message>
            <source>以对方原文为背景，撰写并翻译你的回复</source>
            <translation>Write and translate your reply, with their message as background</translation>
        </message>
        <message>
            <source>历史</source>
            <translation>History</translation>
        </message>
        <message>
            <source>复用了本地历史中的相同翻译，未重新请求</source>
            <translation>Reused the same translation from local history without a new request</translation>
        </message>
        <message>
            <source>⌘↩ 替换原文</source>
            <translation>Ctrl+↩ Replace original</translation>
        </message>
        <message>
            <source>⌘↩ 插入到输入框</source>
            <translation>Ctrl+↩ Insert into field</translation>
        </message>
        <message>
            <source>已复制，粘到回复框</source>
            <translation>Copied, paste into your reply</translation>
        </message>
        <message>
            <source>⌘↩ 复制，粘到回复框</source>
            <translation>Ctrl+↩ Copy, paste into your reply</translation>
        </message>
        <message>
            <source>已复制</source>
            <translation>Copied</translation>
        </message>
        <message>
            <source>⌘↩ 复制</source>
            <translation>Ctrl+↩ Copy</translation>
        </message>
        <message>
            <source>~%1 tok</source>
            <extracomment>token count of the translation</extracomment>
            <translation>~%1 tok</translation>
        </message>
    </context>
    <context>
        <name>quenza::PanelSpinner</name>
        <message>
            <source>翻译中</source>
            <translation>Translating</translation>
        </message>
    </context>
    <context>
        <name>quenza::PocketSphinxRecognizer</name>
        <message>
            <source>语音识别模型无法加载</source>
            <translation>The speech recognition model could not be loaded</translation>
        </message>
        <message>
            <source>语音识别失败</source>
            <translation>Speech recognition failed</translation>
        </message>
    </context>
    <context>
        <name>quenza::QtMicrophoneInput</name>
        <message>
            <source>找不到麦克风</source>
            <translation>No microphone found</translation>
        </message>
        <message>
            <source>无法打开麦克风</source>
            <translation>The microphone could not be opened</translation>
        </message>
    </context>
    <context>
        <name>quenza::RequestRoads</name>
        <message>
            <source>需要屏幕录制权限</source>
            <translation>Screen Recording Permission Required</translation>
        </message>
        <message>
            <source>「截图翻译」需要屏幕录制权限。请在系统设置→隐私与安全性→屏幕录制中开启 Quenza，然后重新启动 App。</source>
            <translation>"Translate Screenshot" needs permission to record the screen. Turn on Quenza in System Settings → Privacy &amp; Security → Screen Recording, then restart the app.</translation>
        </message>
        <message>
            <source>打开系统设置</source>
            <translation>Open System Settings</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>暂时无法确认登录状态</source>
            <translation>Your sign-in cannot be checked right now</translation>
        </message>
        <message>
            <source>系统钥匙串没有响应，读不到你的登录信息。请确认钥匙串已解锁，稍后再试。</source>
            <translation>The system keychain is not responding, so your sign-in cannot be read. Make sure the keychain is unlocked, then try again in a moment.</translation>
        </message>
    </context>
    <context>
        <name>quenza::ResultArea</name>
        <message>
            <source>输入文字，自动翻译。</source>
            <translation>Type to translate automatically.</translation>
        </message>
        <message>
            <source>生成说法…</source>
            <translation>Finding phrasings…</translation>
        </message>
    </context>
    <context>
        <name>quenza::SessionVoice</name>
        <message>
            <source>语音输入需先开启系统「听写」：系统设置 ▸ 键盘 ▸ 听写。</source>
            <comment>voice needs dictation</comment>
            <translation>Voice input needs the system dictation turned on: System Settings ▸ Keyboard ▸ Dictation.</translation>
        </message>
    </context>
    <context>
        <name>quenza::SettingsView</name>
        <message>
            <source>通用</source>
            <translation>General</translation>
        </message>
        <message>
            <source>翻译</source>
            <translation>Translation</translation>
        </message>
        <message>
            <source>账户</source>
            <translation>Account</translation>
        </message>
    </context>
    <context>
        <name>quenza::SettingsWindowController</name>
        <message>
            <source>Quenza 设置</source>
            <extracomment>settings window title</extracomment>
            <translation>Quenza Settings</translation>
        </message>
    </context>
    <context>
        <name>quenza::SignInForm</name>
        <message>
            <source>邮箱</source>
            <translation>Email</translation>
        </message>
        <message>
            <source>发送验证码</source>
            <translation>Send Code</translation>
        </message>
        <message>
            <source>或</source>
            <translation>or</translation>
        </message>
        <message>
            <source>用 Google 登录</source>
            <translation>Sign in with Google</translation>
        </message>
        <message>
            <source>6 位验证码</source>
            <translation>6-character code</translation>
        </message>
        <message>
            <source>登录</source>
            <translation>Sign In</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>发送中…</source>
            <translation>Sending…</translation>
        </message>
        <message>
            <source>验证码已发送到 %1，请查收邮箱。</source>
            <extracomment>OTP code sent to email</extracomment>
            <translation>We sent a code to %1. Check your inbox.</translation>
        </message>
        <message>
            <source>登录中…</source>
            <translation>Signing in…</translation>
        </message>
        <message>
            <source>正在等待浏览器中的登录…</source>
            <extracomment>shown while the web sign-in page is open in the browser</extracomment>
            <translation>Waiting for the browser sign-in…</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>quenza::SpeechInputService</name>
        <message>
            <source>需要麦克风和语音识别权限</source>
            <translation>Microphone and speech recognition permissions are required</translation>
        </message>
        <message>
            <source>当前语言的语音识别暂不可用</source>
            <translation>Speech recognition is not available for the current language yet</translation>
        </message>
    </context>
    <context>
        <name>quenza::SubscriptionSettingsSection</name>
        <message>
            <source>订阅</source>
            <translation>Subscription</translation>
        </message>
        <message>
            <source>刷新</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>Pro</source>
            <translation>Pro</translation>
        </message>
        <message>
            <source>免费档</source>
            <translation>Free</translation>
        </message>
        <message>
            <source>本期于 %1 重置</source>
            <extracomment>billing period reset date</extracomment>
            <translation>Resets on %1</translation>
        </message>
        <message>
            <source>管理订阅</source>
            <translation>Manage Subscription</translation>
        </message>
        <message>
            <source>升级到 Pro</source>
            <translation>Upgrade to Pro</translation>
        </message>
        <message>
            <source>加载中…</source>
            <translation>Loading…</translation>
        </message>
        <message>
            <source>暂无订阅信息</source>
            <translation>No subscription information</translation>
        </message>
    </context>
    <context>
        <name>quenza::TranslationPanelView</name>
        <message>
            <source>回复对方消息时，填入对方的话作为语境，译文更贴切</source>
            <translation>When replying, add their message as context for a more fitting translation</translation>
        </message>
        <message>
            <source>背景</source>
            <translation>Background</translation>
        </message>
        <message>
            <source>关闭面板</source>
            <translation>Close panel</translation>
        </message>
        <message>
            <source>打开设置</source>
            <translation>Open Settings</translation>
        </message>
        <message>
            <source>背景（可选，如对方的消息）</source>
            <translation>Background (optional, e.g. their message)</translation>
        </message>
        <message>
            <source>清除</source>
            <translation>Clear</translation>
        </message>
        <message>
            <source>完成</source>
            <translation>Done</translation>
        </message>
        <message>
            <source>%1 → %2</source>
            <extracomment>language pair in the panel header: source → target</extracomment>
            <translation>%1 → %2</translation>
        </message>
        <message>
            <source>已钉住（失焦不关闭）</source>
            <translation>Pinned (stays open when focus leaves)</translation>
        </message>
        <message>
            <source>钉住</source>
            <translation>Pin</translation>
        </message>
        <message>
            <source>翻译中…</source>
            <translation>Translating…</translation>
        </message>
        <message>
            <source>翻译</source>
            <translation>Translate</translation>
        </message>
        <message>
            <source>⌘↩</source>
            <extracomment>shortcut shown beside the translate button</extracomment>
            <translation>Ctrl+↩</translation>
        </message>
    </context>
    <context>
        <name>quenza::TranslationSettingsTab</name>
        <message>
            <source>翻译服务</source>
            <translation>Translation Service</translation>
        </message>
        <message>
            <source>Quenza 云端</source>
            <translation>Quenza Cloud</translation>
        </message>
        <message>
            <source>自建后端（BYO）</source>
            <translation>Own service (BYO)</translation>
        </message>
        <message>
            <source>后端</source>
            <translation>Service</translation>
        </message>
        <message>
            <source>API 地址</source>
            <translation>API URL</translation>
        </message>
        <message>
            <source>模型名</source>
            <translation>Model</translation>
        </message>
        <message>
            <source>API Key（可选）</source>
            <translation>API key (optional)</translation>
        </message>
        <message>
            <source>%1 s</source>
            <translation>%1 s</translation>
        </message>
        <message>
            <source>请求超时</source>
            <translation>Request timeout</translation>
        </message>
        <message>
            <source>把请求发往你自己的 OpenAI 兼容服务，登录态绝不外发。</source>
            <translation>Requests go to your own OpenAI-compatible service; your sign-in is never sent there.</translation>
        </message>
        <message>
            <source>由 Quenza 云端提供翻译，开箱即用。</source>
            <translation>Translations come from Quenza Cloud, ready to use.</translation>
        </message>
        <message>
            <source>实时翻译</source>
            <translation>Live translation</translation>
        </message>
        <message>
            <source>开启后边输入边翻译；关闭则按 ⌘↩ 或「翻译」按钮手动触发，更省用量。</source>
            <translation>When on, text is translated as you type; when off, press ⌘↩ or the Translate button, which uses less quota.</translation>
        </message>
        <message>
            <source>自建后端提示模板</source>
            <translation>Prompt Template for Your Own Service</translation>
        </message>
        <message>
            <source>可用变量：{{text}} {{target}} {{source}} {{style}} {{background}} {{glossary}}。仅 BYO（自建后端）时生效。</source>
            <translation>Placeholders: {{text}} {{target}} {{source}} {{style}} {{background}} {{glossary}}. Used only with your own service (BYO).</translation>
        </message>
        <message>
            <source>恢复默认模板</source>
            <translation>Restore Default Template</translation>
        </message>
        <message>
            <source>语言</source>
            <translation>Languages</translation>
        </message>
        <message>
            <source>我的语言</source>
            <translation>My language</translation>
        </message>
        <message>
            <source>我用母语书写时，译成</source>
            <translation>When I write in my language, translate into</translation>
        </message>
        <message>
            <source>外语自动译成「我的语言」；当源文本身已是我的语言时，译成上面选的语言。每次翻译都可在面板里临时改方向。</source>
            <translation>Foreign text is translated into "My language"; text already in my language goes into the language chosen above. You can change the direction in the panel for any translation.</translation>
        </message>
        <message>
            <source>日语增强</source>
            <translation>Japanese</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>Off</translation>
        </message>
        <message>
            <source>罗马音</source>
            <translation>Romaji</translation>
        </message>
        <message>
            <source>平假名</source>
            <translation>Hiragana</translation>
        </message>
        <message>
            <source>读音显示</source>
            <translation>Reading</translation>
        </message>
        <message>
            <source>默认</source>
            <translation>Default</translation>
        </message>
        <message>
            <source>礼貌</source>
            <translation>Polite</translation>
        </message>
        <message>
            <source>商务敬语</source>
            <translation>Business honorific</translation>
        </message>
        <message>
            <source>书写日语风格</source>
            <translation>Japanese writing style</translation>
        </message>
        <message>
            <source>写日语时显示中文回译（校验原意）</source>
            <translation>Show a Chinese back-translation when writing Japanese (to check the meaning)</translation>
        </message>
        <message>
            <source>仅在涉及日语时生效。</source>
            <translation>Applies only when Japanese is involved.</translation>
        </message>
        <message>
            <source>API Key 未能保存：系统钥匙串没有响应。</source>
            <translation>The API key could not be saved: the system keychain is not responding.</translation>
        </message>
    </context>
    <context>
        <name>quenza::TrayMenu</name>
        <message>
            <source>⚠️ 未授予辅助功能权限，双击 Shift 不可用</source>
            <translation>⚠️ Accessibility permission not granted; double Shift is unavailable</translation>
        </message>
        <message>
            <source>打开系统设置授权…</source>
            <translation>Open Settings to Grant Access…</translation>
        </message>
        <message>
            <source>翻译面板</source>
            <translation>Translation Panel</translation>
        </message>
        <message>
            <source>截图翻译</source>
            <translation>Translate Screenshot</translation>
        </message>
        <message>
            <source>翻译历史…</source>
            <translation>Translation History…</translation>
        </message>
        <message>
            <source>设置…</source>
            <translation>Settings…</translation>
        </message>
        <message>
            <source>检查更新…</source>
            <translation>Check for Updates…</translation>
        </message>
        <message>
            <source>关于</source>
            <translation>About</translation>
        </message>
        <message>
            <source>版本历史…</source>
            <translation>Version History…</translation>
        </message>
        <message>
            <source>访问官网</source>
            <translation>Visit Website</translation>
        </message>
        <message>
            <source>登录…</source>
            <translation>Sign In…</translation>
        </message>
        <message>
            <source>登出</source>
            <translation>Sign Out</translation>
        </message>
        <message>
            <source>退出 Quenza</source>
            <translation>Quit Quenza</translation>
        </message>
        <message>
            <source>免费档</source>
            <extracomment>free plan</extracomment>
            <translation>Free</translation>
        </message>
    </context>
    <context>
        <name>quenza::UpdateAvailableWindow</name>
        <message>
            <source>软件更新</source>
            <extracomment>title of the window that offers a new version</extracomment>
            <translation>Software Update</translation>
        </message>
        <message>
            <source>有新版本可用</source>
            <extracomment>headline of the window that offers a new version</extracomment>
            <translation>A New Version Is Available</translation>
        </message>
        <message>
            <source>更新说明</source>
            <extracomment>heading above the release notes of a new version</extracomment>
            <translation>Release Notes</translation>
        </message>
        <message>
            <source>版本历史</source>
            <extracomment>shows the version history from the update window</extracomment>
            <translation>Version History</translation>
        </message>
        <message>
            <source>跳过此版本</source>
            <extracomment>update window button</extracomment>
            <translation>Skip This Version</translation>
        </message>
        <message>
            <source>稍后提醒我</source>
            <extracomment>update window button</extracomment>
            <translation>Remind Me Later</translation>
        </message>
        <message>
            <source>下载更新</source>
            <extracomment>update window button; opens the download page in the browser</extracomment>
            <translation>Download Update</translation>
        </message>
        <message>
            <source>Quenza %1 已发布，你当前的版本是 %2。</source>
            <extracomment>%1 is the new version, %2 the version running now</extracomment>
            <translation>Quenza %1 is available. You have version %2.</translation>
        </message>
    </context>
    <context>
        <name>quenza::UpdateChecker</name>
        <message>
            <source>更新信息无法读取。</source>
            <extracomment>a user-initiated update check read a feed without any version</extracomment>
            <translation>The update information could not be read.</translation>
        </message>
        <message>
            <source>已是最新版本</source>
            <extracomment>a user-initiated update check found nothing newer</extracomment>
            <translation>You’re Up to Date</translation>
        </message>
        <message>
            <source>Quenza %1 是目前的最新版本。</source>
            <extracomment>%1 is the version running now</extracomment>
            <translation>Quenza %1 is the newest version available.</translation>
        </message>
        <message>
            <source>检查更新失败</source>
            <extracomment>a user-initiated update check failed; the error follows</extracomment>
            <translation>Update Check Failed</translation>
        </message>
        <message>
            <source>软件更新</source>
            <extracomment>title of the window that offers a new version</extracomment>
            <translation>Software Update</translation>
        </message>
        <message>
            <source>好</source>
            <extracomment>closes the update check's notice</extracomment>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>quenza::UsageSettingsSection</name>
        <message>
            <source>用量统计</source>
            <translation>Usage</translation>
        </message>
        <message>
            <source>翻译请求</source>
            <translation>Translation requests</translation>
        </message>
        <message>
            <source>输入 tokens</source>
            <translation>Input tokens</translation>
        </message>
        <message>
            <source>输出 tokens</source>
            <translation>Output tokens</translation>
        </message>
        <message>
            <source>合计 tokens</source>
            <translation>Total tokens</translation>
        </message>
        <message>
            <source>重置</source>
            <translation>Reset</translation>
        </message>
        <message>
            <source>%1 次</source>
            <extracomment>request count value</extracomment>
            <translation>%1</translation>
        </message>
        <message>
            <source>自 %1 起统计</source>
            <extracomment>tracking since date</extracomment>
            <translation>Since %1</translation>
        </message>
    </context>
    <context>
        <name>quenza::VersionHistoryView</name>
        <message>
            <source>无法加载版本历史</source>
            <extracomment>version history error title</extracomment>
            <translation>Unable to Load Version History</translation>
        </message>
        <message>
            <source>选择左侧版本查看更新说明</source>
            <extracomment>version history placeholder</extracomment>
            <translation>Select a version on the left to see its release notes</translation>
        </message>
    </context>
    <context>
        <name>quenza::VersionHistoryWindowController</name>
        <message>
            <source>版本历史</source>
            <extracomment>version history window title</extracomment>
            <translation>Version History</translation>
        </message>
    </context>
</TS>
