import os,re,sys
root=sys.argv[1] if len(sys.argv)>1 else 'src'
LIMIT=100
rows=[]
for d,_,fs in os.walk(root):
    for f in fs:
        if not f.endswith(('.cpp','.h','.inl')): continue
        p=os.path.join(d,f)
        lines=open(p,encoding='utf-8',errors='replace').read().split('\n')
        i=0
        while i<len(lines):
            l=lines[i]
            # a body opening brace alone at the indentation of its signature
            m=re.match(r'^(\s*)\{\s*$',l)
            if m and i>0:
                ind=m.group(1)
                # find signature: previous non-empty lines ending with ')' or 'const' etc
                j=i-1
                sig=lines[j]
                if re.search(r'\)\s*(const)?\s*(noexcept)?\s*(override)?\s*(final)?\s*$',sig) or re.search(r'\)\s*->.*$',sig):
                    # find closing brace at same indentation
                    k=i+1
                    while k<len(lines) and not re.match('^'+ind+r'\}\s*;?\s*$',lines[k]): k+=1
                    n=k-i-1
                    # walk back to signature start
                    s=j
                    while s>0 and lines[s-1].strip() and not lines[s-1].rstrip().endswith((';','}','{')) and not lines[s-1].strip().startswith(('//','#')): s-=1
                    name=' '.join(x.strip() for x in lines[s:j+1])
                    if n>LIMIT and not re.match(r'\s*(if|for|while|switch|else)\b',name):
                        rows.append((n,p,s+1,name[:110]))
                    i=k
            i+=1
rows.sort(reverse=True)
for r in rows: print(f'{r[0]:4d} {r[1]}:{r[2]} {r[3]}')
print(len(rows),'over',LIMIT, file=sys.stderr)
