<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
    <context>
        <name>AuthError</name>
        <message>
            <source>登录服务返回错误 (HTTP %1)。</source>
            <translation>ログインサービスがエラーを返しました (HTTP %1)。</translation>
        </message>
        <message>
            <source>网络错误：%1</source>
            <translation>ネットワークエラー：%1</translation>
        </message>
        <message>
            <source>登录服务响应异常，请重试。</source>
            <translation>ログインサービスの応答が異常です。もう一度お試しください。</translation>
        </message>
    </context>
    <context>
        <name>AuthFlowError</name>
        <message>
            <source>已取消登录。</source>
            <translation>ログインはキャンセルされました。</translation>
        </message>
        <message>
            <source>无法打开登录页面。</source>
            <translation>ログインページを開けませんでした。</translation>
        </message>
    </context>
    <context>
        <name>FeedbackService</name>
        <message>
            <source>翻译错误</source>
            <comment>feedback reason: mistranslation</comment>
            <translation>誤訳</translation>
        </message>
        <message>
            <source>漏译</source>
            <comment>feedback reason: omission</comment>
            <translation>訳抜け</translation>
        </message>
        <message>
            <source>数字错误</source>
            <comment>feedback reason: number error</comment>
            <translation>数字の誤り</translation>
        </message>
        <message>
            <source>语气不对</source>
            <comment>feedback reason: wrong tone</comment>
            <translation>語調が不自然</translation>
        </message>
        <message>
            <source>无法替换/插入译文</source>
            <comment>feedback reason: cannot replace or insert</comment>
            <translation>訳文を置換/挿入できない</translation>
        </message>
        <message>
            <source>其他</source>
            <comment>feedback reason: other</comment>
            <translation>その他</translation>
        </message>
    </context>
    <context>
        <name>Language</name>
        <message>
            <source>中文</source>
            <comment>language name: Chinese</comment>
            <translation>中国語</translation>
        </message>
        <message>
            <source>日本語</source>
            <comment>language name: Japanese</comment>
            <translation>日本語</translation>
        </message>
        <message>
            <source>English</source>
            <comment>language name: English</comment>
            <translation>英語</translation>
        </message>
        <message>
            <source>韩语</source>
            <comment>language name: Korean</comment>
            <translation>韓国語</translation>
        </message>
        <message>
            <source>繁体中文</source>
            <comment>language name: Traditional Chinese</comment>
            <translation>繁体字中国語</translation>
        </message>
        <message>
            <source>粤语</source>
            <comment>language name: Cantonese</comment>
            <translation>広東語</translation>
        </message>
        <message>
            <source>自动</source>
            <comment>auto-detect source language</comment>
            <translation>自動</translation>
        </message>
        <message>
            <source>罗马字</source>
            <comment>target: romaji transcription</comment>
            <translation>ローマ字</translation>
        </message>
        <message>
            <source>平假名</source>
            <comment>reading: hiragana transcription</comment>
            <translation>ひらがな</translation>
        </message>
    </context>
    <context>
        <name>TranslationError</name>
        <message>
            <source>无效响应</source>
            <comment>error: invalid response</comment>
            <translation>無効な応答</translation>
        </message>
        <message>
            <source>服务返回错误 (HTTP %1)。</source>
            <comment>error: http status</comment>
            <translation>サービスがエラーを返しました (HTTP %1)。</translation>
        </message>
        <message>
            <source>网络错误：%1</source>
            <comment>error: network</comment>
            <translation>ネットワークエラー：%1</translation>
        </message>
        <message>
            <source>未收到译文，请重试。</source>
            <comment>error: empty response</comment>
            <translation>翻訳を受信できませんでした。もう一度お試しください。</translation>
        </message>
        <message>
            <source>请求超时（模型可能正在加载，请重试）。</source>
            <comment>error: timeout</comment>
            <translation>リクエストがタイムアウトしました（モデルを読み込み中の可能性があります。もう一度お試しください）。</translation>
        </message>
        <message>
            <source>无法连接翻译服务，请检查网络或服务地址。</source>
            <comment>error: cannot connect</comment>
            <translation>翻訳サービスに接続できません。ネットワークまたはサービスのアドレスを確認してください。</translation>
        </message>
    </context>
    <context>
        <name>quenza::FeedbackForm</name>
        <message>
            <source>提交失败，请稍后再试</source>
            <translation>送信に失敗しました。しばらくしてから再試行してください</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>提交</source>
            <translation>送信</translation>
        </message>
        <message>
            <source>完成</source>
            <translation>完了</translation>
        </message>
        <message>
            <source>反馈译文问题</source>
            <translation>翻訳の問題を報告</translation>
        </message>
        <message>
            <source>问题类型</source>
            <translation>問題の種類</translation>
        </message>
        <message>
            <source>补充说明（可选）</source>
            <translation>補足説明（任意）</translation>
        </message>
        <message>
            <source>反馈经审核有效后，双倍返还本次消耗的额度。</source>
            <translation>報告が有効と確認されると、今回消費した枠の2倍が返還されます。</translation>
        </message>
        <message>
            <source>已提交，感谢反馈</source>
            <translation>送信しました。ご報告ありがとうございます</translation>
        </message>
        <message>
            <source>审核有效后将双倍返还本次消耗的额度。</source>
            <translation>有効と確認されると、消費した枠の2倍が返還されます。</translation>
        </message>
    </context>
    <context>
        <name>quenza::MicButton</name>
        <message>
            <source>语音输入</source>
            <translation>音声入力</translation>
        </message>
        <message>
            <source>停止语音输入</source>
            <translation>音声入力を停止</translation>
        </message>
        <message>
            <source>语音输入（说话转文字）</source>
            <translation>音声入力（話して文字に）</translation>
        </message>
    </context>
    <context>
        <name>quenza::PanelErrorState</name>
        <message>
            <source>重试</source>
            <translation>再試行</translation>
        </message>
    </context>
    <context>
        <name>quenza::PanelFooter</name>
        <message>
            <source>朗读</source>
            <translation>読み上げ</translation>
        </message>
        <message>
            <source>复制译文</source>
            <translation>訳文をコピー</translation>
        </message>
        <message>
            <source>更多说法</source>
            <translation>ほかの言い方</translation>
        </message>
        <message>
            <source>反馈译文问题</source>
            <translation>翻訳の問題を報告</translation>
        </message>
        <message>
            <source>回复</source>
            <translation>返信</translation>
        </message>
        <message>
            <source>以对方原文为背景，撰写并翻译你的回复</source>
            <translation>相手の原文を背景に、返信を書いて翻訳します</translation>
        </message>
        <message>
            <source>历史</source>
            <translation>履歴</translation>
        </message>
        <message>
            <source>复用了本地历史中的相同翻译，未重新请求</source>
            <translation>ローカル履歴の同じ翻訳を再利用しました（再リクエストなし）</translation>
        </message>
        <message>
            <source>⌘↩ 替换原文</source>
            <translation>Ctrl+↩ 原文を置き換え</translation>
        </message>
        <message>
            <source>⌘↩ 插入到输入框</source>
            <translation>Ctrl+↩ 入力欄に挿入</translation>
        </message>
        <message>
            <source>已复制，粘到回复框</source>
            <translation>コピーしました。返信欄に貼り付けてください</translation>
        </message>
        <message>
            <source>⌘↩ 复制，粘到回复框</source>
            <translation>Ctrl+↩ コピーして返信欄に貼り付け</translation>
        </message>
        <message>
            <source>已复制</source>
            <translation>コピーしました</translation>
        </message>
        <message>
            <source>⌘↩ 复制</source>
            <translation>Ctrl+↩ コピー</translation>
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
            <translation>翻訳中</translation>
        </message>
    </context>
    <context>
        <name>quenza::PocketSphinxRecognizer</name>
        <message>
            <source>语音识别模型无法加载</source>
            <translation>音声認識モデルを読み込めませんでした</translation>
        </message>
        <message>
            <source>语音识别失败</source>
            <translation>音声認識に失敗しました</translation>
        </message>
    </context>
    <context>
        <name>quenza::QtMicrophoneInput</name>
        <message>
            <source>找不到麦克风</source>
            <translation>マイクが見つかりません</translation>
        </message>
        <message>
            <source>无法打开麦克风</source>
            <translation>マイクを開けませんでした</translation>
        </message>
    </context>
    <context>
        <name>quenza::ResultArea</name>
        <message>
            <source>输入文字，自动翻译。</source>
            <translation>入力すると自動で翻訳します。</translation>
        </message>
        <message>
            <source>生成说法…</source>
            <translation>言い換えを生成中…</translation>
        </message>
    </context>
    <context>
        <name>quenza::SpeechInputService</name>
        <message>
            <source>需要麦克风和语音识别权限</source>
            <translation>マイクと音声認識の権限が必要です</translation>
        </message>
        <message>
            <source>当前语言的语音识别暂不可用</source>
            <translation>現在の言語では音声認識をまだ利用できません</translation>
        </message>
    </context>
    <context>
        <name>quenza::TranslationPanelView</name>
        <message>
            <source>回复对方消息时，填入对方的话作为语境，译文更贴切</source>
            <translation>返信するときは相手のメッセージを文脈として入れると、より適切に訳せます</translation>
        </message>
        <message>
            <source>背景</source>
            <translation>背景</translation>
        </message>
        <message>
            <source>关闭面板</source>
            <translation>パネルを閉じる</translation>
        </message>
        <message>
            <source>打开设置</source>
            <translation>設定を開く</translation>
        </message>
        <message>
            <source>背景（可选，如对方的消息）</source>
            <translation>背景（任意。相手のメッセージなど）</translation>
        </message>
        <message>
            <source>清除</source>
            <translation>クリア</translation>
        </message>
        <message>
            <source>完成</source>
            <translation>完了</translation>
        </message>
        <message>
            <source>%1 → %2</source>
            <extracomment>language pair in the panel header: source → target</extracomment>
            <translation>%1 → %2</translation>
        </message>
        <message>
            <source>已钉住（失焦不关闭）</source>
            <translation>固定中（フォーカスが外れても閉じない）</translation>
        </message>
        <message>
            <source>钉住</source>
            <translation>固定</translation>
        </message>
        <message>
            <source>翻译中…</source>
            <translation>翻訳中…</translation>
        </message>
        <message>
            <source>翻译</source>
            <translation>翻訳</translation>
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
            <translation>音声入力にはシステムの「音声入力」をオンにしてください：システム設定 ▸ キーボード ▸ 音声入力。</translation>
        </message>
    </context>
</TS>
