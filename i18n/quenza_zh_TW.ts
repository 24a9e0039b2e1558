<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
    <context>
        <name>AuthError</name>
        <message>
            <source>登录服务返回错误 (HTTP %1)。</source>
            <translation>登入服務傳回錯誤 (HTTP %1)。</translation>
        </message>
        <message>
            <source>网络错误：%1</source>
            <translation>網路錯誤：%1</translation>
        </message>
        <message>
            <source>登录服务响应异常，请重试。</source>
            <translation>登入服務回應異常，請重試。</translation>
        </message>
    </context>
    <context>
        <name>AuthFlowError</name>
        <message>
            <source>已取消登录。</source>
            <translation>已取消登入。</translation>
        </message>
        <message>
            <source>无法打开登录页面。</source>
            <translation>無法開啟登入頁面。</translation>
        </message>
        <message>
            <source>登录未能保存：系统钥匙串没有响应，请稍后重试。</source>
            <translation>登入狀態未能儲存：系統鑰匙圈沒有回應，請稍後重試。</translation>
        </message>
    </context>
    <context>
        <name>FeedbackService</name>
        <message>
            <source>翻译错误</source>
            <comment>feedback reason: mistranslation</comment>
            <translation>翻譯錯誤</translation>
        </message>
        <message>
            <source>漏译</source>
            <comment>feedback reason: omission</comment>
            <translation>漏譯</translation>
        </message>
        <message>
            <source>数字错误</source>
            <comment>feedback reason: number error</comment>
            <translation>數字錯誤</translation>
        </message>
        <message>
            <source>语气不对</source>
            <comment>feedback reason: wrong tone</comment>
            <translation>語氣不對</translation>
        </message>
        <message>
            <source>无法替换/插入译文</source>
            <comment>feedback reason: cannot replace or insert</comment>
            <translation>無法取代/插入譯文</translation>
        </message>
        <message>
            <source>其他</source>
            <comment>feedback reason: other</comment>
            <translation>其他</translation>
        </message>
    </context>
    <context>
        <name>Language</name>
        <message>
            <source>中文</source>
            <comment>language name: Chinese</comment>
            <translation>中文</translation>
        </message>
        <message>
            <source>日本語</source>
            <comment>language name: Japanese</comment>
            <translation>日文</translation>
        </message>
        <message>
            <source>English</source>
            <comment>language name: English</comment>
            <translation>英文</translation>
        </message>
        <message>
            <source>韩语</source>
            <comment>language name: Korean</comment>
            <translation>韓文</translation>
        </message>
        <message>
            <source>繁体中文</source>
            <comment>language name: Traditional Chinese</comment>
            <translation>繁體中文</translation>
        </message>
        <message>
            <source>粤语</source>
            <comment>language name: Cantonese</comment>
            <translation>粵語</translation>
        </message>
        <message>
            <source>自动</source>
            <comment>auto-detect source language</comment>
            <translation>自動</translation>
        </message>
        <message>
            <source>罗马字</source>
            <comment>target: romaji transcription</comment>
            <translation>羅馬字</translation>
        </message>
        <message>
            <source>平假名</source>
            <comment>reading: hiragana transcription</comment>
            <translation>平假名</translation>
        </message>
    </context>
    <context>
        <name>NetworkCall</name>
        <message>
            <source>响应过大</source>
            <comment>error: response too large</comment>
            <translation>回應過大</translation>
        </message>
    </context>
    <context>
        <name>NetworkErrorText</name>
        <message>
            <source>找不到服务器。</source>
            <comment>error: host not found</comment>
            <translation>找不到伺服器。</translation>
        </message>
        <message>
            <source>服务器拒绝了连接。</source>
            <comment>error: connection refused</comment>
            <translation>伺服器拒絕了連線。</translation>
        </message>
        <message>
            <source>连接超时。</source>
            <comment>error: timed out</comment>
            <translation>連線逾時。</translation>
        </message>
        <message>
            <source>无法建立安全连接。</source>
            <comment>error: TLS handshake or certificate failed</comment>
            <translation>無法建立安全連線。</translation>
        </message>
        <message>
            <source>连接意外中断。</source>
            <comment>error: the server closed the connection</comment>
            <translation>連線意外中斷。</translation>
        </message>
    </context>
    <context>
        <name>TranslationError</name>
        <message>
            <source>无效响应</source>
            <comment>error: invalid response</comment>
            <translation>無效回應</translation>
        </message>
        <message>
            <source>服务返回错误 (HTTP %1)。</source>
            <comment>error: http status</comment>
            <translation>服務傳回錯誤 (HTTP %1)。</translation>
        </message>
        <message>
            <source>网络错误：%1</source>
            <comment>error: network</comment>
            <translation>網路錯誤：%1</translation>
        </message>
        <message>
            <source>未收到译文，请重试。</source>
            <comment>error: empty response</comment>
            <translation>未收到譯文，請重試。</translation>
        </message>
        <message>
            <source>请求超时（模型可能正在加载，请重试）。</source>
            <comment>error: timeout</comment>
            <translation>請求逾時（模型可能正在載入，請重試）。</translation>
        </message>
        <message>
            <source>无法连接翻译服务，请检查网络或服务地址。</source>
            <comment>error: cannot connect</comment>
            <translation>無法連線翻譯服務，請檢查網路或服務位址。</translation>
        </message>
        <message>
            <source>服务返回错误：%1</source>
            <comment>error: service</comment>
            <translation>服務傳回錯誤：%1</translation>
        </message>
        <message>
            <source>服务返回错误 (HTTP %1)：%2</source>
            <comment>error: http status, then the service's own message</comment>
            <translation>服務傳回錯誤 (HTTP %1)：%2</translation>
        </message>
        <message>
            <source>连接中断，译文不完整，请重试。</source>
            <comment>error: the reply broke off mid-way</comment>
            <translation>連線中斷，譯文不完整，請重試。</translation>
        </message>
    </context>
    <context>
        <name>quenza::AccountSettingsTab</name>
        <message>
            <source>账户</source>
            <translation>帳戶</translation>
        </message>
        <message>
            <source>已登录</source>
            <translation>已登入</translation>
        </message>
        <message>
            <source>登出</source>
            <translation>登出</translation>
        </message>
        <message>
            <source>登录</source>
            <translation>登入</translation>
        </message>
        <message>
            <source>登录后即可使用 Quenza 云端翻译，用量与订阅随账户保存。</source>
            <translation>登入後即可使用 Quenza 雲端翻譯，用量與訂閱隨帳戶保存。</translation>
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
            <translation>提交失敗，請稍後再試</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>提交</source>
            <translation>提交</translation>
        </message>
        <message>
            <source>完成</source>
            <translation>完成</translation>
        </message>
        <message>
            <source>反馈译文问题</source>
            <translation>回報譯文問題</translation>
        </message>
        <message>
            <source>问题类型</source>
            <translation>問題類型</translation>
        </message>
        <message>
            <source>补充说明（可选）</source>
            <translation>補充說明（選填）</translation>
        </message>
        <message>
            <source>反馈经审核有效后，双倍返还本次消耗的额度。</source>
            <translation>回報經審核有效後，雙倍返還本次消耗的額度。</translation>
        </message>
        <message>
            <source>已提交，感谢反馈</source>
            <translation>已提交，感謝回報</translation>
        </message>
        <message>
            <source>审核有效后将双倍返还本次消耗的额度。</source>
            <translation>審核有效後將雙倍返還本次消耗的額度。</translation>
        </message>
    </context>
    <context>
        <name>quenza::GeneralSettingsTab</name>
        <message>
            <source>外观</source>
            <translation>外觀</translation>
        </message>
        <message>
            <source>跟随系统</source>
            <translation>跟隨系統</translation>
        </message>
        <message>
            <source>中文</source>
            <translation>中文</translation>
        </message>
        <message>
            <source>繁体中文</source>
            <translation>繁體中文</translation>
        </message>
        <message>
            <source>日本語</source>
            <translation>日本語</translation>
        </message>
        <message>
            <source>English</source>
            <translation>English</translation>
        </message>
        <message>
            <source>App 语言</source>
            <translation>App 語言</translation>
        </message>
        <message>
            <source>更改语言后需重启生效</source>
            <translation>變更語言後需重新啟動才會生效</translation>
        </message>
        <message>
            <source>立即重启</source>
            <translation>立即重新啟動</translation>
        </message>
        <message>
            <source>浅色</source>
            <translation>淺色</translation>
        </message>
        <message>
            <source>深色</source>
            <translation>深色</translation>
        </message>
        <message>
            <source>主题</source>
            <translation>主題</translation>
        </message>
        <message>
            <source>快捷键</source>
            <translation>快捷鍵</translation>
        </message>
        <message>
            <source>%1 ms</source>
            <translation>%1 ms</translation>
        </message>
        <message>
            <source>双击 Shift 间隔</source>
            <translation>按兩下 Shift 間隔</translation>
        </message>
        <message>
            <source>行为</source>
            <translation>行為</translation>
        </message>
        <message>
            <source>失去焦点时关闭面板</source>
            <translation>失去焦點時關閉面板</translation>
        </message>
        <message>
            <source>翻译完成后自动复制</source>
            <translation>翻譯完成後自動拷貝</translation>
        </message>
        <message>
            <source>保存翻译历史（仅本地）</source>
            <translation>儲存翻譯記錄（僅本機）</translation>
        </message>
        <message>
            <source>开机自动启动</source>
            <translation>開機自動啟動</translation>
        </message>
        <message>
            <source>朗读</source>
            <translation>朗讀</translation>
        </message>
        <message>
            <source>翻译完成后自动朗读</source>
            <translation>翻譯完成後自動朗讀</translation>
        </message>
        <message>
            <source>语速</source>
            <translation>語速</translation>
        </message>
        <message>
            <source>试听</source>
            <translation>試聽</translation>
        </message>
        <message>
            <source>日语语音</source>
            <translation>日語語音</translation>
        </message>
        <message>
            <source>自动（最佳）</source>
            <translation>自動（最佳）</translation>
        </message>
        <message>
            <source>更好的音质可在「软件包管理器 → speech-dispatcher 语音」安装更多日语语音。</source>
            <translation>更好的音質可在「套件管理員 → speech-dispatcher 語音」安裝更多日語語音。</translation>
        </message>
        <message>
            <source>正在加载语音…</source>
            <translation>正在載入語音…</translation>
        </message>
    </context>
    <context>
        <name>quenza::GlossarySettingsSection</name>
        <message>
            <source>术语表</source>
            <translation>術語表</translation>
        </message>
        <message>
            <source>翻译时源文出现的术语会按此表固定译法（中↔日 双向）。</source>
            <translation>翻譯時原文出現的術語會依此表固定譯法（中↔日 雙向）。</translation>
        </message>
        <message>
            <source>添加术语</source>
            <translation>新增術語</translation>
        </message>
        <message>
            <source>中文</source>
            <translation>中文</translation>
        </message>
        <message>
            <source>日本語</source>
            <translation>日本語</translation>
        </message>
        <message>
            <source>删除</source>
            <translation>刪除</translation>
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
            <translation>複製譯文</translation>
        </message>
    </context>
    <context>
        <name>quenza::HistoryView</name>
        <message>
            <source>搜索原文或译文</source>
            <extracomment>placeholder of the history search field</extracomment>
            <translation>搜尋原文或譯文</translation>
        </message>
        <message>
            <source>清空</source>
            <extracomment>clears the whole history</extracomment>
            <translation>清空</translation>
        </message>
        <message>
            <source>暂无翻译历史</source>
            <extracomment>empty history title</extracomment>
            <translation>尚無翻譯記錄</translation>
        </message>
        <message>
            <source>翻译会自动记录在本地。可在设置里关闭或清空。</source>
            <extracomment>empty history description</extracomment>
            <translation>翻譯會自動記錄在本機。可在設定中關閉或清空。</translation>
        </message>
        <message>
            <source>复制译文</source>
            <extracomment>context menu of a history row</extracomment>
            <translation>複製譯文</translation>
        </message>
        <message>
            <source>复制原文</source>
            <extracomment>context menu of a history row</extracomment>
            <translation>複製原文</translation>
        </message>
        <message>
            <source>删除</source>
            <extracomment>context menu of a history row</extracomment>
            <translation>刪除</translation>
        </message>
        <message>
            <source>没有“%1”的结果</source>
            <extracomment>title of the history's no-results state; %1 is the search text</extracomment>
            <translation>沒有“%1”的結果</translation>
        </message>
        <message>
            <source>请检查拼写或尝试新的搜索。</source>
            <extracomment>description of the history's no-results state</extracomment>
            <translation>請檢查拼字或嘗試新的搜尋。</translation>
        </message>
    </context>
    <context>
        <name>quenza::HistoryWindowController</name>
        <message>
            <source>翻译历史</source>
            <extracomment>translation history window title</extracomment>
            <translation>翻譯記錄</translation>
        </message>
    </context>
    <context>
        <name>quenza::LoginView</name>
        <message>
            <source>登录 Quenza</source>
            <translation>登入 Quenza</translation>
        </message>
        <message>
            <source>登录后即可使用 Quenza 云端翻译。</source>
            <translation>登入後即可使用 Quenza 雲端翻譯。</translation>
        </message>
        <message>
            <source>关闭面板</source>
            <translation>關閉面板</translation>
        </message>
    </context>
    <context>
        <name>quenza::LoginWindow</name>
        <message>
            <source>登录 Quenza</source>
            <translation>登入 Quenza</translation>
        </message>
    </context>
    <context>
        <name>quenza::MicButton</name>
        <message>
            <source>语音输入</source>
            <translation>語音輸入</translation>
        </message>
        <message>
            <source>停止语音输入</source>
            <translation>停止語音輸入</translation>
        </message>
        <message>
            <source>语音输入（说话转文字）</source>
            <translation>語音輸入（說話轉文字）</translation>
        </message>
    </context>
    <context>
        <name>quenza::OnboardingView</name>
        <message>
            <source>跳过</source>
            <extracomment>onboarding close button: skips the rest of the introduction</extracomment>
            <translation>略過</translation>
        </message>
        <message>
            <source>欢迎使用 Quenza</source>
            <translation>歡迎使用 Quenza</translation>
        </message>
        <message>
            <source>选中任意文字，**双击 Shift**，立即翻译。读懂、写出、回填，一气呵成。</source>
            <translation>選取任意文字，**按兩下 Shift**，立即翻譯。讀懂、寫出、回填，一氣呵成。</translation>
        </message>
        <message>
            <source>开始</source>
            <translation>開始</translation>
        </message>
        <message>
            <source>现在就试试：双击 Shift 即可继续</source>
            <translation>現在就試試：按兩下 Shift 即可繼續</translation>
        </message>
        <message>
            <source>登录</source>
            <translation>登入</translation>
        </message>
        <message>
            <source>你的用量与订阅随账户保存。</source>
            <translation>你的用量與訂閱隨帳號儲存。</translation>
        </message>
        <message>
            <source>继续</source>
            <translation>繼續</translation>
        </message>
        <message>
            <source>开启辅助功能</source>
            <translation>開啟輔助使用</translation>
        </message>
        <message>
            <source>Quenza 需要它来读取选中的文字、模拟粘贴回填。</source>
            <translation>Quenza 需要它來讀取選取的文字、模擬貼上回填。</translation>
        </message>
        <message>
            <source>已授权</source>
            <translation>已授權</translation>
        </message>
        <message>
            <source>打开系统设置授权…</source>
            <translation>打開系統設定授權…</translation>
        </message>
        <message>
            <source>授权后会自动继续</source>
            <translation>授權後會自動繼續</translation>
        </message>
        <message>
            <source>稍后再说</source>
            <translation>稍後再說</translation>
        </message>
        <message>
            <source>准备就绪 🎉</source>
            <translation>準備就緒 🎉</translation>
        </message>
        <message>
            <source>双击 Shift</source>
            <translation>按兩下 Shift</translation>
        </message>
        <message>
            <source>在选中文字 / 任意输入框唤起</source>
            <translation>在選取的文字 / 任意輸入框喚起</translation>
        </message>
        <message>
            <source>⌃⌥Q</source>
            <extracomment>the global shortcut Control-Alt-Q, written with the key symbols</extracomment>
            <translation>⌃⌥Q</translation>
        </message>
        <message>
            <source>助记快捷键，效果相同</source>
            <translation>好記的快速鍵，效果相同</translation>
        </message>
        <message>
            <source>菜单栏的「Q」里还有截图翻译与设置。</source>
            <translation>選單列的「Q」裡還有截圖翻譯與設定。</translation>
        </message>
        <message>
            <source>完成</source>
            <translation>完成</translation>
        </message>
    </context>
    <context>
        <name>quenza::PanelErrorState</name>
        <message>
            <source>重试</source>
            <translation>重試</translation>
        </message>
    </context>
    <context>
        <name>quenza::PanelFooter</name>
        <message>
            <source>朗读</source>
            <translation>朗讀</translation>
        </message>
        <message>
            <source>复制译文</source>
            <translation>複製譯文</translation>
        </message>
        <message>
            <source>更多说法</source>
            <translation>更多說法</translation>
        </message>
        <message>
            <source>反馈译文问题</source>
            <translation>回報譯文問題</translation>
        </message>
        <message>
            <source>回复</source>
            <translation>回覆</translation>
        </message>
        <message>
            <source>以对方原文为背景，撰写并翻译你的回复</source>
            <translation>以對方原文為背景，撰寫並翻譯你的回覆</translation>
        </message>
        <message>
            <source>历史</source>
            <translation>歷史</translation>
        </message>
        <message>
            <source>复用了本地历史中的相同翻译，未重新请求</source>
            <translation>重用了本機歷史中的相同翻譯，未重新請求</translation>
        </message>
        <message>
            <source>⌘↩ 替换原文</source>
            <translation>Ctrl+↩ 取代原文</translation>
        </message>
        <message>
            <source>⌘↩ 插入到输入框</source>
            <translation>Ctrl+↩ 插入到輸入框</translation>
        </message>
        <message>
            <source>已复制，粘到回复框</source>
            <translation>已複製，貼到回覆框</translation>
        </message>
        <message>
            <source>⌘↩ 复制，粘到回复框</source>
            <translation>Ctrl+↩ 複製，貼到回覆框</translation>
        </message>
        <message>
            <source>已复制</source>
            <translation>已複製</translation>
        </message>
        <message>
            <source>⌘↩ 复制</source>
            <translation>Ctrl+↩ 複製</translation>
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
            <translation>翻譯中</translation>
        </message>
    </context>
    <context>
        <name>quenza::PocketSphinxRecognizer</name>
        <message>
            <source>语音识别模型无法加载</source>
            <translation>無法載入語音辨識模型</translation>
        </message>
        <message>
            <source>语音识别失败</source>
            <translation>語音辨識失敗</translation>
        </message>
    </context>
    <context>
        <name>quenza::QtMicrophoneInput</name>
        <message>
            <source>找不到麦克风</source>
            <translation>找不到麥克風</translation>
        </message>
        <message>
            <source>无法打开麦克风</source>
            <translation>無法開啟麥克風</translation>
        </message>
    </context>
    <context>
        <name>quenza::RequestRoads</name>
        <message>
            <source>需要屏幕录制权限</source>
            <translation>需要螢幕錄製權限</translation>
        </message>
        <message>
            <source>「截图翻译」需要屏幕录制权限。请在系统设置→隐私与安全性→屏幕录制中开启 Quenza，然后重新启动 App。</source>
            <translation>「截圖翻譯」需要螢幕錄製權限。請在系統設定→隱私權與安全性→螢幕錄製中開啟 Quenza，然後重新啟動 App。</translation>
        </message>
        <message>
            <source>打开系统设置</source>
            <translation>打開系統設定</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>暂时无法确认登录状态</source>
            <translation>暫時無法確認登入狀態</translation>
        </message>
        <message>
            <source>系统钥匙串没有响应，读不到你的登录信息。请确认钥匙串已解锁，稍后再试。</source>
            <translation>系統鑰匙圈沒有回應，讀不到你的登入資訊。請確認鑰匙圈已解鎖，稍後再試。</translation>
        </message>
    </context>
    <context>
        <name>quenza::ResultArea</name>
        <message>
            <source>输入文字，自动翻译。</source>
            <translation>輸入文字，自動翻譯。</translation>
        </message>
        <message>
            <source>生成说法…</source>
            <translation>產生說法…</translation>
        </message>
    </context>
    <context>
        <name>quenza::SessionVoice</name>
        <message>
            <source>语音输入需先开启系统「听写」：系统设置 ▸ 键盘 ▸ 听写。</source>
            <comment>voice needs dictation</comment>
            <translation>語音輸入需先開啟系統「聽寫」：系統設定 ▸ 鍵盤 ▸ 聽寫。</translation>
        </message>
    </context>
    <context>
        <name>quenza::SettingsView</name>
        <message>
            <source>通用</source>
            <translation>一般</translation>
        </message>
        <message>
            <source>翻译</source>
            <translation>翻譯</translation>
        </message>
        <message>
            <source>账户</source>
            <translation>帳戶</translation>
        </message>
    </context>
    <context>
        <name>quenza::SettingsWindowController</name>
        <message>
            <source>Quenza 设置</source>
            <extracomment>settings window title</extracomment>
            <translation>Quenza 設定</translation>
        </message>
    </context>
    <context>
        <name>quenza::SignInForm</name>
        <message>
            <source>邮箱</source>
            <translation>電子郵件</translation>
        </message>
        <message>
            <source>发送验证码</source>
            <translation>傳送驗證碼</translation>
        </message>
        <message>
            <source>或</source>
            <translation>或</translation>
        </message>
        <message>
            <source>用 Google 登录</source>
            <translation>使用 Google 登入</translation>
        </message>
        <message>
            <source>6 位验证码</source>
            <translation>6 位驗證碼</translation>
        </message>
        <message>
            <source>登录</source>
            <translation>登入</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>发送中…</source>
            <translation>傳送中…</translation>
        </message>
        <message>
            <source>验证码已发送到 %1，请查收邮箱。</source>
            <extracomment>OTP code sent to email</extracomment>
            <translation>驗證碼已傳送到 %1，請查收電子郵件。</translation>
        </message>
        <message>
            <source>登录中…</source>
            <translation>登入中…</translation>
        </message>
        <message>
            <source>正在等待浏览器中的登录…</source>
            <extracomment>shown while the web sign-in page is open in the browser</extracomment>
            <translation>正在等待瀏覽器中的登入…</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>quenza::SpeechInputService</name>
        <message>
            <source>需要麦克风和语音识别权限</source>
            <translation>需要麥克風和語音辨識權限</translation>
        </message>
        <message>
            <source>当前语言的语音识别暂不可用</source>
            <translation>目前語言的語音辨識暫不可用</translation>
        </message>
    </context>
    <context>
        <name>quenza::SubscriptionSettingsSection</name>
        <message>
            <source>订阅</source>
            <translation>訂閱</translation>
        </message>
        <message>
            <source>刷新</source>
            <translation>重新整理</translation>
        </message>
        <message>
            <source>Pro</source>
            <translation>Pro</translation>
        </message>
        <message>
            <source>免费档</source>
            <translation>免費方案</translation>
        </message>
        <message>
            <source>本期于 %1 重置</source>
            <extracomment>billing period reset date</extracomment>
            <translation>本期於 %1 重設</translation>
        </message>
        <message>
            <source>管理订阅</source>
            <translation>管理訂閱</translation>
        </message>
        <message>
            <source>升级到 Pro</source>
            <translation>升級到 Pro</translation>
        </message>
        <message>
            <source>加载中…</source>
            <translation>載入中…</translation>
        </message>
        <message>
            <source>暂无订阅信息</source>
            <translation>暫無訂閱資訊</translation>
        </message>
    </context>
    <context>
        <name>quenza::TranslationPanelView</name>
        <message>
            <source>回复对方消息时，填入对方的话作为语境，译文更贴切</source>
            <translation>回覆對方訊息時，填入對方的話作為語境，譯文更貼切</translation>
        </message>
        <message>
            <source>背景</source>
            <translation>背景</translation>
        </message>
        <message>
            <source>关闭面板</source>
            <translation>關閉面板</translation>
        </message>
        <message>
            <source>打开设置</source>
            <translation>開啟設定</translation>
        </message>
        <message>
            <source>背景（可选，如对方的消息）</source>
            <translation>背景（選填，如對方的訊息）</translation>
        </message>
        <message>
            <source>清除</source>
            <translation>清除</translation>
        </message>
        <message>
            <source>完成</source>
            <translation>完成</translation>
        </message>
        <message>
            <source>%1 → %2</source>
            <extracomment>language pair in the panel header: source → target</extracomment>
            <translation>%1 → %2</translation>
        </message>
        <message>
            <source>已钉住（失焦不关闭）</source>
            <translation>已釘住（失焦不關閉）</translation>
        </message>
        <message>
            <source>钉住</source>
            <translation>釘住</translation>
        </message>
        <message>
            <source>翻译中…</source>
            <translation>翻譯中…</translation>
        </message>
        <message>
            <source>翻译</source>
            <translation>翻譯</translation>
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
            <translation>翻譯服務</translation>
        </message>
        <message>
            <source>Quenza 云端</source>
            <translation>Quenza 雲端</translation>
        </message>
        <message>
            <source>自建后端（BYO）</source>
            <translation>自建後端（BYO）</translation>
        </message>
        <message>
            <source>后端</source>
            <translation>後端</translation>
        </message>
        <message>
            <source>API 地址</source>
            <translation>API 位址</translation>
        </message>
        <message>
            <source>模型名</source>
            <translation>模型名稱</translation>
        </message>
        <message>
            <source>API Key（可选）</source>
            <translation>API Key（選填）</translation>
        </message>
        <message>
            <source>%1 s</source>
            <translation>%1 秒</translation>
        </message>
        <message>
            <source>请求超时</source>
            <translation>請求逾時</translation>
        </message>
        <message>
            <source>把请求发往你自己的 OpenAI 兼容服务，登录态绝不外发。</source>
            <translation>把請求傳送到你自己的 OpenAI 相容服務，登入狀態絕不外傳。</translation>
        </message>
        <message>
            <source>由 Quenza 云端提供翻译，开箱即用。</source>
            <translation>由 Quenza 雲端提供翻譯，開箱即用。</translation>
        </message>
        <message>
            <source>实时翻译</source>
            <translation>即時翻譯</translation>
        </message>
        <message>
            <source>开启后边输入边翻译；关闭则按 ⌘↩ 或「翻译」按钮手动触发，更省用量。</source>
            <translation>開啟後邊輸入邊翻譯；關閉則按 ⌘↩ 或「翻譯」按鈕手動觸發，更省用量。</translation>
        </message>
        <message>
            <source>自建后端提示模板</source>
            <translation>自建後端提示範本</translation>
        </message>
        <message>
            <source>可用变量：{{text}} {{target}} {{source}} {{style}} {{background}} {{glossary}}。仅 BYO（自建后端）时生效。</source>
            <translation>可用變數：{{text}} {{target}} {{source}} {{style}} {{background}} {{glossary}}。僅 BYO（自建後端）時生效。</translation>
        </message>
        <message>
            <source>恢复默认模板</source>
            <translation>還原預設範本</translation>
        </message>
        <message>
            <source>语言</source>
            <translation>語言</translation>
        </message>
        <message>
            <source>我的语言</source>
            <translation>我的語言</translation>
        </message>
        <message>
            <source>我用母语书写时，译成</source>
            <translation>我用母語書寫時，譯成</translation>
        </message>
        <message>
            <source>外语自动译成「我的语言」；当源文本身已是我的语言时，译成上面选的语言。每次翻译都可在面板里临时改方向。</source>
            <translation>外語自動譯成「我的語言」；當原文本身已是我的語言時，譯成上面選的語言。每次翻譯都可在面板裡臨時改方向。</translation>
        </message>
        <message>
            <source>日语增强</source>
            <translation>日語增強</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>罗马音</source>
            <translation>羅馬拼音</translation>
        </message>
        <message>
            <source>平假名</source>
            <translation>平假名</translation>
        </message>
        <message>
            <source>读音显示</source>
            <translation>讀音顯示</translation>
        </message>
        <message>
            <source>默认</source>
            <translation>預設</translation>
        </message>
        <message>
            <source>礼貌</source>
            <translation>禮貌</translation>
        </message>
        <message>
            <source>商务敬语</source>
            <translation>商務敬語</translation>
        </message>
        <message>
            <source>书写日语风格</source>
            <translation>書寫日語風格</translation>
        </message>
        <message>
            <source>写日语时显示中文回译（校验原意）</source>
            <translation>寫日語時顯示中文回譯（校驗原意）</translation>
        </message>
        <message>
            <source>仅在涉及日语时生效。</source>
            <translation>僅在涉及日語時生效。</translation>
        </message>
        <message>
            <source>API Key 未能保存：系统钥匙串没有响应。</source>
            <translation>API Key 未能儲存：系統鑰匙圈沒有回應。</translation>
        </message>
    </context>
    <context>
        <name>quenza::TrayMenu</name>
        <message>
            <source>⚠️ 未授予辅助功能权限，双击 Shift 不可用</source>
            <translation>⚠️ 未授予輔助使用權限，按兩下 Shift 無法使用</translation>
        </message>
        <message>
            <source>打开系统设置授权…</source>
            <translation>打開系統設定授權…</translation>
        </message>
        <message>
            <source>翻译面板</source>
            <translation>翻譯面板</translation>
        </message>
        <message>
            <source>截图翻译</source>
            <translation>截圖翻譯</translation>
        </message>
        <message>
            <source>翻译历史…</source>
            <translation>翻譯歷史…</translation>
        </message>
        <message>
            <source>设置…</source>
            <translation>設定…</translation>
        </message>
        <message>
            <source>检查更新…</source>
            <translation>檢查更新…</translation>
        </message>
        <message>
            <source>关于</source>
            <translation>關於</translation>
        </message>
        <message>
            <source>版本历史…</source>
            <translation>版本歷史…</translation>
        </message>
        <message>
            <source>访问官网</source>
            <translation>造訪官網</translation>
        </message>
        <message>
            <source>登录…</source>
            <translation>登入…</translation>
        </message>
        <message>
            <source>登出</source>
            <translation>登出</translation>
        </message>
        <message>
            <source>退出 Quenza</source>
            <translation>結束 Quenza</translation>
        </message>
        <message>
            <source>免费档</source>
            <extracomment>free plan</extracomment>
            <translation>免費方案</translation>
        </message>
    </context>
    <context>
        <name>quenza::UpdateAvailableWindow</name>
        <message>
            <source>软件更新</source>
            <extracomment>title of the window that offers a new version</extracomment>
            <translation>軟體更新</translation>
        </message>
        <message>
            <source>有新版本可用</source>
            <extracomment>headline of the window that offers a new version</extracomment>
            <translation>有新版本可用</translation>
        </message>
        <message>
            <source>更新说明</source>
            <extracomment>heading above the release notes of a new version</extracomment>
            <translation>更新說明</translation>
        </message>
        <message>
            <source>版本历史</source>
            <extracomment>shows the version history from the update window</extracomment>
            <translation>版本記錄</translation>
        </message>
        <message>
            <source>跳过此版本</source>
            <extracomment>update window button</extracomment>
            <translation>略過此版本</translation>
        </message>
        <message>
            <source>稍后提醒我</source>
            <extracomment>update window button</extracomment>
            <translation>稍後提醒我</translation>
        </message>
        <message>
            <source>下载更新</source>
            <extracomment>update window button; opens the download page in the browser</extracomment>
            <translation>下載更新</translation>
        </message>
        <message>
            <source>Quenza %1 已发布，你当前的版本是 %2。</source>
            <extracomment>%1 is the new version, %2 the version running now</extracomment>
            <translation>Quenza %1 已發佈，你目前的版本是 %2。</translation>
        </message>
    </context>
    <context>
        <name>quenza::UpdateChecker</name>
        <message>
            <source>更新信息无法读取。</source>
            <extracomment>a user-initiated update check read a feed without any version</extracomment>
            <translation>無法讀取更新資訊。</translation>
        </message>
        <message>
            <source>已是最新版本</source>
            <extracomment>a user-initiated update check found nothing newer</extracomment>
            <translation>已是最新版本</translation>
        </message>
        <message>
            <source>Quenza %1 是目前的最新版本。</source>
            <extracomment>%1 is the version running now</extracomment>
            <translation>Quenza %1 是目前的最新版本。</translation>
        </message>
        <message>
            <source>检查更新失败</source>
            <extracomment>a user-initiated update check failed; the error follows</extracomment>
            <translation>檢查更新失敗</translation>
        </message>
        <message>
            <source>软件更新</source>
            <extracomment>title of the window that offers a new version</extracomment>
            <translation>軟體更新</translation>
        </message>
        <message>
            <source>好</source>
            <extracomment>closes the update check's notice</extracomment>
            <translation>好</translation>
        </message>
    </context>
    <context>
        <name>quenza::UsageSettingsSection</name>
        <message>
            <source>用量统计</source>
            <translation>用量統計</translation>
        </message>
        <message>
            <source>翻译请求</source>
            <translation>翻譯請求</translation>
        </message>
        <message>
            <source>输入 tokens</source>
            <translation>輸入 tokens</translation>
        </message>
        <message>
            <source>输出 tokens</source>
            <translation>輸出 tokens</translation>
        </message>
        <message>
            <source>合计 tokens</source>
            <translation>合計 tokens</translation>
        </message>
        <message>
            <source>重置</source>
            <translation>重設</translation>
        </message>
        <message>
            <source>%1 次</source>
            <extracomment>request count value</extracomment>
            <translation>%1 次</translation>
        </message>
        <message>
            <source>自 %1 起统计</source>
            <extracomment>tracking since date</extracomment>
            <translation>自 %1 起統計</translation>
        </message>
    </context>
    <context>
        <name>quenza::VersionHistoryView</name>
        <message>
            <source>无法加载版本历史</source>
            <extracomment>version history error title</extracomment>
            <translation>無法載入版本記錄</translation>
        </message>
        <message>
            <source>选择左侧版本查看更新说明</source>
            <extracomment>version history placeholder</extracomment>
            <translation>選擇左側版本以檢視更新說明</translation>
        </message>
    </context>
    <context>
        <name>quenza::VersionHistoryWindowController</name>
        <message>
            <source>版本历史</source>
            <extracomment>version history window title</extracomment>
            <translation>版本記錄</translation>
        </message>
    </context>
</TS>
