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
        <name>quenza::TranslationViewModel</name>
        <message>
            <source>语音输入需先开启系统「听写」：系统设置 ▸ 键盘 ▸ 听写。</source>
            <comment>voice needs dictation</comment>
            <translation>語音輸入需先開啟系統「聽寫」：系統設定 ▸ 鍵盤 ▸ 聽寫。</translation>
        </message>
    </context>
</TS>
